<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>Le profil n'a pas pu être enregistré dans %1. Vérifiez que le dossier est accessible en écriture.</translation>
    </message>
</context>
</TS>
