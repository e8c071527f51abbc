<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>Farbanzeigemodus</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>Vorschau, wie Objekte mit dem ICC-Farbprofil des Druckers nach dem Druck aussehen.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>Schichtanzeige</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>Legt den Bereich der angezeigten Schichten fest.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Details ein-/ausblenden</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>Einzelne Schicht</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>Zeigt die Schichten nach Objektstruktur.</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Hülle</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Düse</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>Düse 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>Düse 2</translation>
    </message>
</context>
</TS>
