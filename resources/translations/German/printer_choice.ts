<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>Meine Drucker</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>Drucker verwalten...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Gerät hinzufügen (AP-Modus)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Drucker verwalten</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Meine Drucker</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>Wählen Sie in der Liste den Drucker der DEZadiderar-Serie, für den Sie slicen möchten.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>Desktop-3D-Drucker</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Color-Serie</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Pro-Serie</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>mini-Serie</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>nano-Serie</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Jr.-Serie</translation>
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
        <translation>Kein Drucker verbunden</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Gerät hinzufügen (AP-Modus)</translation>
    </message>
</context>
</TS>
