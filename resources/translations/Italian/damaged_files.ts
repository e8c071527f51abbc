<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>Impossibile salvare il modello in %1: il disco è pieno.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>Impossibile salvare il modello in %1: non è possibile scrivere nella cartella.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>Impossibile salvare il modello in %1: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>Impossibile leggere le impostazioni: si riparte dai valori predefiniti. Il file danneggiato è stato conservato come %1.</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>Impossibile leggere gli account memorizzati: si riparte da vuoto. Il file danneggiato è stato conservato come %1.</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>Registrazioni di stampa illeggibili e non elencate: %1</translation>
    </message>
</context>
</TS>
