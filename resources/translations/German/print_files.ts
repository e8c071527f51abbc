<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Speichern unter (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Datei wird gespeichert...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Die Druckdatei konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
</TS>
