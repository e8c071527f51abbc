<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>L'imprimante est occupée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Sélectionnez un réseau</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Sélectionnez un réseau</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Sélectionnez un appareil</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Le nom du réseau et le mot de passe ne peuvent contenir que des lettres, chiffres et signes des alphabets d'Europe occidentale.</translation>
    </message>
</context>
</TS>
