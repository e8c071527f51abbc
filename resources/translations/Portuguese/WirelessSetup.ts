<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>A impressora está ocupada. Tente novamente mais tarde.</translation>
    </message>
</context>
</TS>
