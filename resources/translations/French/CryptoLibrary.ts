<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>Échec du chiffrement du fichier d'impression (code %1).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>Le fichier n'est pas un fichier d'impression, ou il est incomplet.</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>Impossible d'écrire le fichier de sortie.</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>Le fichier d'impression est endommagé ou a été modifié après son écriture.</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>La bibliothèque de chiffrement des fichiers d'impression est absente.</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>Type de fichier d'impression inconnu.</translation>
    </message>
</context>
</TS>
