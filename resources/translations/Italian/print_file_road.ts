<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>Impossibile salvare il file di stampa in %1: il disco è pieno.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>Impossibile salvare il file di stampa in %1: non è possibile scrivere nella cartella.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>Impossibile salvare il file di stampa in %1: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>Non hai il materiale adatto per stampare questo file.(Installato: %1; il file non indica il materiale per cui è stato elaborato)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>Impossibile aprire %1.
È una cartella, non un file.</translation>
    </message>
</context>
</TS>
