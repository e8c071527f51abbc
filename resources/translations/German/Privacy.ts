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
</context>
</TS>
