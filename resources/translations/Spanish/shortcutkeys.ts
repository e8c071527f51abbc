<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>shortcutkeys</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Teclas de acceso rápido</translation>
    </message>
</context>
</TS>
