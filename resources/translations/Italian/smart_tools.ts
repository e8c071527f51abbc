<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>Impossibile calcolare l'orientamento più resistente: gli strumenti mesh non sono disponibili. Il modello non è stato modificato.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>Impossibile ruotare il modello per ridurre i supporti: gli strumenti mesh non sono disponibili. Il modello non è stato modificato.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>Impossibile creare il paralume da questo modello; il modello non è stato modificato.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>Impossibile dividere il modello; non è stato modificato.</translation>
    </message>
</context>
</TS>
