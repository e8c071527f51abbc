<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostrar/ocultar detalles</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>Seleccionar todos los objetos del área de trabajo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>Deseleccionar todos los objetos del área de trabajo</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>Invertir la selección actual de objetos</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>Objetos totales</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Lista de objetos</translation>
    </message>
</context>
</TS>
