<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>Não foi possível guardar o ficheiro de impressão em %1: o disco está cheio.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>Não foi possível guardar o ficheiro de impressão em %1: não é possível escrever na pasta.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>Não foi possível guardar o ficheiro de impressão em %1: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>Não tem o material adequado para imprimir este ficheiro.(Instalado: %1; o ficheiro não indica o material para o qual foi fatiado)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>Não é possível abrir %1.
É uma pasta, não um ficheiro.</translation>
    </message>
</context>
</TS>
