<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DISATTIVA</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>CONSENTI</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>La pagina dell'informativa sulla privacy non è configurata.</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>L'indirizzo di contatto non è configurato.</translation>
    </message>
</context>
</TS>
