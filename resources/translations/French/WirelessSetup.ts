<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>L'imprimante est occupée. Réessayez plus tard.</translation>
    </message>
</context>
</TS>
