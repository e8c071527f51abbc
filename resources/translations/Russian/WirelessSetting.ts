<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер занят. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Выберите сеть</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Выберите сеть</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Выберите устройство</translation>
    </message>
</context>
</TS>
