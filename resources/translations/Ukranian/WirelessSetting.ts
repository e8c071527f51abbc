<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер зайнятий. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Виберіть мережу</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Виберіть мережу</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Виберіть пристрій</translation>
    </message>
</context>
</TS>
