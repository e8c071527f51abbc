<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>Die Druckdatei konnte nicht unter %1 gespeichert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>Die Druckdatei konnte nicht unter %1 gespeichert werden: In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>Die Druckdatei konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>Für diese Datei ist nicht das passende Druckmaterial eingelegt.(Eingelegt: %1; die Datei nennt nicht das Material, für das sie erstellt wurde)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>%1 kann nicht geöffnet werden.
Dies ist ein Ordner, keine Datei.</translation>
    </message>
</context>
</TS>
