<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>Color Display Mode</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>Preview how objects in printer ICC color profile would look like after print.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>Layer Display Control</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>Set the range of layers to display.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Show/Hide details</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>Single Layer</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>Display layers by object structure.</translation>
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
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Nozzle</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>Nozzle 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>Nozzle 2</translation>
    </message>
</context>
</TS>
