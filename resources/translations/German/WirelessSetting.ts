<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Der Drucker ist beschäftigt. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Netzwerkname und Passwort dürfen nur Buchstaben, Ziffern und Zeichen westeuropäischer Alphabete enthalten.</translation>
    </message>
</context>
</TS>
