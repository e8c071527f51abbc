<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Details ein-/ausblenden</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>Alle Objekte im Arbeitsbereich auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>Auswahl aller Objekte im Arbeitsbereich aufheben</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>Aktuelle Objektauswahl umkehren</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>Objekte gesamt</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Objektliste</translation>
    </message>
</context>
</TS>
