<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DEAKTIVIEREN</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>ZULASSEN</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>Die Seite der Datenschutzerklärung ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>Die Kontaktadresse ist nicht eingerichtet.</translation>
    </message>
</context>
</TS>
