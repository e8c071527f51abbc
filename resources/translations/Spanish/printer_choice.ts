<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>Mis impresoras</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>Administrar impresoras...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Añadir dispositivo (modo AP)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Administrar impresoras</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Mis impresoras</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>Seleccione en la lista la impresora DEZadiderar Series para la que desea laminar.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>Impresoras 3D de escritorio</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Serie Color</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Serie Pro</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>Serie mini</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>Serie nano</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Serie Jr.</translation>
    </message>
</context>
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>(Offline)</source>
        <translation>(Sin conexión)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Ninguna impresora conectada</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Añadir dispositivo (modo AP)</translation>
    </message>
</context>
</TS>
