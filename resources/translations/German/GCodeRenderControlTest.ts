<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>Grundsteuerung</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>Schichtanzeige</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>Düsenanzeige</translation>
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
        <translation>G-Code-Typanzeige</translation>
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
        <source>High light top layer</source>
        <translation>Oberste Schicht hervorheben</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>Hohlanzeige</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>Verbleibende Schichten</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
</TS>
