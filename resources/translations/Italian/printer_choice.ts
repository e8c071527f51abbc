<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>Le mie stampanti</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>Gestisci stampanti...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Aggiungi dispositivo (modalità AP)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Gestisci stampanti</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Le mie stampanti</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>Seleziona nell’elenco la stampante DEZadiderar Series per cui vuoi eseguire lo slicing.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>Stampanti 3D desktop</translation>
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
        <translation>(Offline)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Nessuna stampante collegata</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Aggiungi dispositivo (modalità AP)</translation>
    </message>
</context>
</TS>
