<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>Le fichier d'impression n'a pas pu être enregistré dans %1 : le disque est plein.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>Le fichier d'impression n'a pas pu être enregistré dans %1 : impossible d'écrire dans le dossier.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>Le fichier d'impression n'a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>Vous n'avez pas le matériau adapté pour imprimer ce fichier.(%1 installé ; ce fichier n'indique pas le matériau pour lequel il a été tranché)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>Impossible d'ouvrir %1.
C'est un dossier, pas un fichier.</translation>
    </message>
</context>
</TS>
