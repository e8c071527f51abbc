<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Configuración de privacidad</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>Permitir el envío de estadísticas de uso y de la impresora a DEZadiderar para ayudar a mejorar nuestros productos y servicios.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Laminado</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>Posición automática</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>Importar objeto(s) con posición automática</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>Este ajuste solo se puede cambiar con el área de trabajo vacía.</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>Apoyo automático</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>Reducción automática de facetas</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>Activar la reducción cuando las facetas del modelo superen</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>facetas</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>Reparación automática</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>Activar la reparación automática al importar objetos.</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>Filamento de la boquilla 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>Filamento de la boquilla 2</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>Coste por metro</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>Precio de la tinta</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
</TS>
