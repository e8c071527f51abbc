<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostrar/ocultar detalhes</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>Selecionar todos os objetos da área de trabalho</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>Desmarcar todos os objetos da área de trabalho</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>Inverter a seleção atual de objetos</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>Total de objetos</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Lista de objetos</translation>
    </message>
</context>
</TS>
