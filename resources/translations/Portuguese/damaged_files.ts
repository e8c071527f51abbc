<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>Não foi possível guardar o modelo em %1: o disco está cheio.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>Não foi possível guardar o modelo em %1: não é possível escrever na pasta.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>Não foi possível guardar o modelo em %1: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>Não foi possível ler as definições, que recomeçam com os valores predefinidos. O ficheiro danificado foi guardado como %1.</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>Não foi possível ler as contas memorizadas, que recomeçam vazias. O ficheiro danificado foi guardado como %1.</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>Registos de impressão que não foi possível ler e não são listados: %1</translation>
    </message>
</context>
</TS>
