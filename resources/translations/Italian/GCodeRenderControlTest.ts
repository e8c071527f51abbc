<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>Controllo di base</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>Visualizzazione strati</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>Visualizzazione ugelli</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>GCode type display</source>
        <translation>Visualizzazione per tipo di G-code</translation>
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
        <source>High light top layer</source>
        <translation>Evidenzia lo strato superiore</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>Controllo visualizzazione cava</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>Strati rimanenti</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
</TS>
