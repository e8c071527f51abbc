<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(Non in linea)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(Nessuna stampante collegata)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Nessuna stampante collegata</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>Ugello 01 (sinistro)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>Ugello 02 (destro)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>Profilo materiale (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>Profilo materiale (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Rapporto di estrusione</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retrazione</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Stiratura della superficie</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>destro</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Cavo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Bozza</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>Alto dettaglio</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>Modalità cava</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>Nessun ugello rilevato. Installare l'ugello e riprovare.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La stampante è occupata. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>Scheda SD non trovata; la stampa è stata annullata. Inserire la scheda SD fornita con la stampante e riprovare.</translation>
    </message>
</context>
</TS>
