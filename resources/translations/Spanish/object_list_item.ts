<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostrar/ocultar detalles</translation>
    </message>
</context>
</TS>
