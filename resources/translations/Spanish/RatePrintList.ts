<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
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
        <source>APPLY TO NEXT PRINT</source>
        <translation>APLICAR A LA SIGUIENTE</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Más detalles</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Nombre del objeto</translation>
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
        <source>Finished at</source>
        <translation>Hora de finalización</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Tiempo de impresión</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
</context>
</TS>
