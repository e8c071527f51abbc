<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>Pronto per lo slicing</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>Caricamento del modello...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>Salvataggio del modello...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>Riparazione del modello..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>Carica un modello...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>Riempimento...</translation>
    </message>
</context>
</TS>
