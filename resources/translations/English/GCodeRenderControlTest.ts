<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>Basic control</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>Layer display</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>Nozzle display</translation>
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
        <translation>GCode type display</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Infill</translation>
    </message>
    <message>
        <source>High light top layer</source>
        <translation>High light top layer</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>Hollow display control</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>Remian layer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
</context>
</TS>
