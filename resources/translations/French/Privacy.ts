<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DÉSACTIVER</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>AUTORISER</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>La page de la politique de confidentialité n'est pas configurée.</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>L'adresse de contact n'est pas configurée.</translation>
    </message>
</context>
</TS>
