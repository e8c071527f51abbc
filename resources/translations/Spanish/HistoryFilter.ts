<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Filter Condition</source>
        <translation>Condición de filtro</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <translation>El texto contiene</translation>
    </message>
    <message>
        <source>Object Name / Note</source>
        <translation>Nombre del objeto / Nota</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>Sin valorar</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>Sin valorar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Hora de finalización</translation>
    </message>
</context>
</TS>
