<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Enregistrer sous (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Enregistrement du fichier en cours...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Impossible d'enregistrer le fichier d'impression dans %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
</TS>
