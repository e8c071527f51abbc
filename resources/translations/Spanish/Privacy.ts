<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>PERMITIR</translation>
    </message>
</context>
</TS>
