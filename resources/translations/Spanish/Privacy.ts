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
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>La página de la política de privacidad no está configurada.</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>La dirección de contacto no está configurada.</translation>
    </message>
</context>
</TS>
