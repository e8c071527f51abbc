<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>shortcutkeys</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
</TS>
