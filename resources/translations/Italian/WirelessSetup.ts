<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La stampante è occupata. Riprovare più tardi.</translation>
    </message>
</context>
</TS>
