<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostrar/ocultar detalhes</translation>
    </message>
</context>
</TS>
