<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>My Printers</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>Manage Printers...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Add Device (AP mode)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Manage Printers</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>My Printers</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>Select your DEZadiderar Series printer you want to slice in list.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>Desktop 3D Printers</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Color Series</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Pro Series</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>mini Series</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>nano Series</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Jr. Series</translation>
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
        <translation>No printer connected</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Add Device (AP mode)</translation>
    </message>
</context>
</TS>
