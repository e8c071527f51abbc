<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Guardando el archivo...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>No se pudo guardar el archivo de impresión en %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
</TS>
