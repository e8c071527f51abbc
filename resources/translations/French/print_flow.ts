<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>Il faut une autre buse (diamètre %1 mm) pour imprimer ce fichier.</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>Non correspondant</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>La cartouche 1 contient peu de filament.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>La cartouche 2 contient peu de filament.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
La cartouche 2 contient peu de filament.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>Encre insuffisante, remplacez la ou les cartouches (%1).</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>Ce fichier semble avoir été préparé avec une ancienne version du logiciel DEZadiderar ; la qualité d'impression peut en pâtir. Nous vous recommandons de passer à la dernière version et de redécouper ce fichier pour une qualité optimale.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>Il ne reste peut-être pas assez d'encre pour terminer l'impression. Si vous imprimez, la qualité des couleurs peut en pâtir</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>Transfert de l'objet...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>La qualité d'impression peut varier avec un filament d'une autre marque</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Vous semblez utiliser un type de buse différent pour imprimer ce fichier ; la qualité d'impression peut en pâtir. Continuer l'impression ? 
Type de buse des réglages : (%1) 
Type de buse actuel : (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Vous semblez utiliser un type de buse différent pour imprimer ce fichier ; la qualité d'impression peut en pâtir.
Type de buse des réglages : (%1) 
Type de buse actuel : (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>Vous n'avez pas le matériau adapté pour imprimer ce fichier.(%1 installé ; %2 requis)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>Aucun filament chargé détecté ; chargez du filament avant d'imprimer.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Cartouche 1 introuvable. Veuillez en installer une.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Cartouche 2 introuvable. Veuillez en installer une.  
CODE D'ERREUR:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>Votre réglage ne correspond pas au matériau installé.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>Poursuivre l'impression peut donner un résultat inattendu ou endommager l'imprimante.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>Vous avez récemment installé une cartouche %1.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>Veuillez changer la buse et calibrer l'imprimante avant d'imprimer.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>Pour économiser sur le coût du matériau, nous recommandons du PLA standard pour ce fichier d'impression.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>Impossible de joindre l'imprimante. Vérifiez qu'elle est allumée et connectée, puis réessayez.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>L'imprimante a cessé de répondre pendant l'envoi du fichier. Vérifiez qu'elle est allumée et connectée, puis réessayez.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>La connexion à l'imprimante a été perdue pendant l'envoi du fichier. Vérifiez qu'elle est allumée et connectée, puis réessayez.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>La connexion à l'imprimante a été perdue après l'envoi du fichier complet. L'imprimante a peut-être reçu le fichier et va l'imprimer : vérifiez l'imprimante avant d'imprimer à nouveau.</translation>
    </message>
</context>
</TS>
