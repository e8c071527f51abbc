<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>No se pudo guardar el archivo de impresión en %1: el disco está lleno.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>No se pudo guardar el archivo de impresión en %1: no se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>No se pudo guardar el archivo de impresión en %1: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>No tiene el material adecuado para imprimir este archivo.(Instalado: %1; el archivo no indica el material para el que se laminó)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>No se puede abrir %1.
Es una carpeta, no un archivo.</translation>
    </message>
</context>
</TS>
