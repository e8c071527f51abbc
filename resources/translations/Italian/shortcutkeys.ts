<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>shortcutkeys</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Tasti di scelta rapida</translation>
    </message>
</context>
</TS>
