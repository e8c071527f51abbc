<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Salva con nome (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Salvataggio del file in corso...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione in corso...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Impossibile salvare il file di stampa in %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
</context>
</TS>
