<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(Offline)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(Kein Drucker verbunden)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Kein Drucker verbunden</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>Düse 01 (links)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>Düse 02 (rechts)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>Materialprofil (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>Materialprofil (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Oberflächenglättung</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hohl</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Massiv</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>Hohe Detailtreue</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>Hohlmodus</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>Keine Düse gefunden. Bitte setzen Sie die Düse ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Der Drucker ist beschäftigt. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>Keine SD-Karte gefunden; der Druckauftrag wurde abgebrochen. Bitte legen Sie die mitgelieferte SD-Karte ein und versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
