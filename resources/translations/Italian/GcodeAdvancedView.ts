<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>Modalità visualizzazione colore</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>Anteprima di come appariranno gli oggetti dopo la stampa con il profilo colore ICC della stampante.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>Controllo strati</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>Imposta l’intervallo di strati da visualizzare.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostra/nascondi dettagli</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>Strato singolo</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>Mostra gli strati per struttura dell’oggetto.</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Guscio</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Ugello</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>Ugello 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>Ugello 2</translation>
    </message>
</context>
</TS>
