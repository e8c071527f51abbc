<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La impresora está ocupada. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Seleccione una red</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Seleccione una red</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Seleccione un dispositivo</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>El nombre de la red y la contraseña solo pueden contener letras, cifras y signos de los alfabetos de Europa occidental.</translation>
    </message>
</context>
</TS>
