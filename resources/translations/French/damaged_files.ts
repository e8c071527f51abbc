<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>Le modèle n'a pas pu être enregistré dans %1 : le disque est plein.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>Le modèle n'a pas pu être enregistré dans %1 : impossible d'écrire dans le dossier.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>Le modèle n'a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>Les paramètres n'ont pas pu être lus et reprennent leurs valeurs par défaut. Le fichier endommagé a été conservé sous %1.</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>Les comptes mémorisés n'ont pas pu être lus et repartent vides. Le fichier endommagé a été conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>Enregistrements d'impression illisibles et non affichés : %1</translation>
    </message>
</context>
</TS>
