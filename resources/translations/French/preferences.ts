<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(Hors ligne)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(Aucune imprimante connectée)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Aucune imprimante connectée</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>Buse 01 (gauche)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>Buse 02 (droite)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>Profil de matériau (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>Profil de matériau (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Taux d'extrusion</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Lissage de surface</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Creux</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>Haute précision</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>Mode creux</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>Aucune buse détectée. Installez la buse et réessayez.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>L'imprimante est occupée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>Carte SD introuvable ; l'impression a été annulée. Insérez la carte SD fournie avec l'imprimante et réessayez.</translation>
    </message>
</context>
</TS>
