<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La impresora está ocupada. Inténtelo más tarde.</translation>
    </message>
</context>
</TS>
