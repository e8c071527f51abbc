<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>PERMITIR</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>A página da política de privacidade não está configurada.</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>O endereço de contacto não está configurado.</translation>
    </message>
</context>
</TS>
