<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La stampante è occupata. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Seleziona una rete</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Seleziona una rete</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Seleziona un dispositivo</translation>
    </message>
</context>
</TS>
