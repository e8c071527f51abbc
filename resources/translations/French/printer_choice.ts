<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>Mes imprimantes</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>Gérer les imprimantes...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Ajouter un appareil (mode AP)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Gérer les imprimantes</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Mes imprimantes</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>Sélectionnez dans la liste l’imprimante DEZadiderar Series pour laquelle vous voulez trancher.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>Imprimantes 3D de bureau</translation>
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
        <translation>(Hors ligne)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Aucune imprimante connectée</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Ajouter un appareil (mode AP)</translation>
    </message>
</context>
</TS>
