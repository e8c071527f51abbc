<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>Crittografia del file di stampa non riuscita (codice %1).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>Il file non è un file di stampa oppure è incompleto.</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>Impossibile scrivere il file di output.</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>Il file di stampa è danneggiato o è stato modificato dopo la scrittura.</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>Manca la libreria di crittografia dei file di stampa.</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>Tipo di file di stampa sconosciuto.</translation>
    </message>
</context>
</TS>
