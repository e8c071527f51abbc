<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>As minhas impressoras</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>Gerir impressoras...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Adicionar dispositivo (modo AP)</translation>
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
        <translation>Gerir impressoras</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>As minhas impressoras</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>Selecione na lista a impressora DEZadiderar Series para a qual pretende fatiar.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>Impressoras 3D de secretária</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Série Color</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Série Pro</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>Série mini</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>Série nano</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Série Jr.</translation>
    </message>
</context>
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>(Offline)</source>
        <translation>(Offline)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Nenhuma impressora ligada</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Adicionar dispositivo (modo AP)</translation>
    </message>
</context>
</TS>
