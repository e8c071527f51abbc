<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>A impressora está ocupada. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Selecione uma rede</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Selecione uma rede</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Selecione um dispositivo</translation>
    </message>
</context>
</TS>
