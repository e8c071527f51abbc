<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(Sin conexión)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(Ninguna impresora conectada)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Ninguna impresora conectada</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>Boquilla 01 (izquierda)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>Boquilla 02 (derecha)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>Perfil de material (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>Perfil de material (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Relación de extrusión</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Planchado de superficie</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>Alto detalle</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>Modo hueco</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>No se encontró la boquilla. Instálela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La impresora está ocupada. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>No se encontró la tarjeta SD; se canceló la impresión. Inserte la tarjeta SD incluida con la impresora e inténtelo de nuevo.</translation>
    </message>
</context>
</TS>
