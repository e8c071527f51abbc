<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Guardar como (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>A guardar o ficheiro...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>A processar...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Não foi possível guardar o ficheiro de impressão em %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
</TS>
