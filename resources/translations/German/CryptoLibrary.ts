<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>Verschlüsselung der Druckdatei fehlgeschlagen (Code %1).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>Die Datei ist keine Druckdatei oder unvollständig.</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>Die Ausgabedatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>Die Druckdatei ist beschädigt oder wurde nach dem Schreiben verändert.</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>Die Verschlüsselungsbibliothek für Druckdateien fehlt.</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>Unbekannter Druckdateityp.</translation>
    </message>
</context>
</TS>
