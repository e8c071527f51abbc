<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Der Drucker ist beschäftigt. Bitte später erneut versuchen.</translation>
    </message>
</context>
</TS>
