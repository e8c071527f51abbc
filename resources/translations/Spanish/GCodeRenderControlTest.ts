<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>Control básico</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>Vista de capas</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>Vista de boquillas</translation>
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
        <translation>Vista por tipo de G-code</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>High light top layer</source>
        <translation>Resaltar la capa superior</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>Control de vista hueca</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>Capas restantes</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
</TS>
