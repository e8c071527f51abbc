<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>No se pudo guardar el modelo en %1: el disco está lleno.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>No se pudo guardar el modelo en %1: no se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>No se pudo guardar el modelo en %1: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>No se pudo leer la configuración y se empieza con los valores predeterminados. El archivo dañado se conservó como %1.</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>No se pudieron leer las cuentas recordadas y se empieza sin ninguna. El archivo dañado se conservó como %1.</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>Registros de impresión que no se pudieron leer y no se muestran: %1</translation>
    </message>
</context>
</TS>
