<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostra/nascondi dettagli</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>Seleziona tutti gli oggetti nell'area di lavoro</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>Deseleziona tutti gli oggetti nell'area di lavoro</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>Inverti la selezione attuale degli oggetti</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>Oggetti totali</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Elenco oggetti</translation>
    </message>
</context>
</TS>
