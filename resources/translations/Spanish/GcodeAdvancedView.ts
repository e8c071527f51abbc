<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>Modo de visualización de color</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>Vista previa del aspecto de los objetos tras imprimir con el perfil de color ICC de la impresora.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>Control de capas</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>Establece el rango de capas que se muestran.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostrar/ocultar detalles</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>Capa única</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>Muestra las capas según la estructura del objeto.</translation>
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
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Boquilla</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>Boquilla 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>Boquilla 2</translation>
    </message>
</context>
</TS>
