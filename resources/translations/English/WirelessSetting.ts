<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Printer is busy. Please try again later.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Select a Network</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Select a Network</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Select a device</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 Cannot connect to printer %2</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>The network name and password can only hold letters, digits and signs of Western European alphabets.</translation>
    </message>
</context>
</TS>
