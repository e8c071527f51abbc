<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>Assistance téléphonique：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Site du service client：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>Erreur de chauffe.
Éteignez l&apos;imprimante et contactez le service après-vente.
CODE D&apos;ERREUR : 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>Erreur de chauffe.
Éteignez l&apos;imprimante et contactez le service après-vente.
CODE D&apos;ERREUR : 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>Erreur de chauffe.
Éteignez l&apos;imprimante et contactez le service après-vente.
CODE D&apos;ERREUR : 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>Erreur de chauffe.
Éteignez l&apos;imprimante et contactez le service après-vente.
CODE D&apos;ERREUR : 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>Erreur de chauffe.
Éteignez l&apos;imprimante et contactez le service après-vente.
CODE D&apos;ERREUR : 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>Erreur de chauffe.
Éteignez l&apos;imprimante et contactez le service après-vente.
CODE D&apos;ERREUR : 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>Erreur de la cartouche 1
Retirez la cartouche et réinstallez-la.
Si l&apos;erreur persiste, contactez le service après-vente.
CODE D&apos;ERREUR : 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>Erreur de la cartouche 2
Retirez la cartouche et réinstallez-la.
Si l&apos;erreur persiste, contactez le service après-vente.
CODE D&apos;ERREUR : 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>Erreur de la cartouche 1
Retirez la cartouche et réinstallez-la.
Si l&apos;erreur persiste, contactez le service après-vente.
CODE D&apos;ERREUR : 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>Erreur de la cartouche 2
Retirez la cartouche et réinstallez-la.
Si l&apos;erreur persiste, contactez le service après-vente.
CODE D&apos;ERREUR : 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Cartouche 1 introuvable. Veuillez en installer une.
CODE D&apos;ERREUR : 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Cartouche 2 introuvable. Veuillez en installer une.
CODE D&apos;ERREUR : 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>La cartouche 1 ne contient plus de filament. Remplacez la cartouche 1 avant d&apos;imprimer.
CODE D&apos;ERREUR : 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>La cartouche 2 ne contient plus de filament. Remplacez la cartouche 2 avant d&apos;imprimer.
CODE D&apos;ERREUR : 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>Erreur de moteur de l&apos;imprimante (axe X)
Si l&apos;erreur persiste, contactez le service après-vente.
CODE D&apos;ERREUR : 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>Erreur de moteur de l&apos;imprimante (axe Y)
Si l&apos;erreur persiste, contactez le service après-vente.
CODE D&apos;ERREUR : 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>Erreur de moteur de l&apos;imprimante (axe Z)
Si l&apos;erreur persiste, contactez le service après-vente.
CODE D&apos;ERREUR : 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>Erreur de mémoire. Contactez le service après-vente.
CODE D&apos;ERREUR : 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>Le capot supérieur de l&apos;imprimante est ouvert. Veuillez le fermer.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>La porte avant de l&apos;imprimante est ouverte. Veuillez la fermer.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>Impossible de lire ou d&apos;écrire la mémoire flash.
CODE D&apos;ERREUR : 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>Impossible de lire ou d&apos;écrire la mémoire de l&apos;extrudeur.
CODE D&apos;ERREUR : 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>Module d&apos;extrusion incompatible
Éteignez l&apos;imprimante, installez un module d&apos;extrusion compatible, puis redémarrez l&apos;imprimante.
Si l&apos;erreur persiste, contactez le service après-vente.
Code d&apos;erreur : 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>Erreur de l&apos;imprimante.
CODE D&apos;ERREUR : 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>Erreur de mise à jour du micrologiciel.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>Filament bloqué ! Vérifiez l&apos;extrudeur 1 et nettoyez la buse.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>Filament bloqué ! Vérifiez l&apos;extrudeur 2 et nettoyez la buse.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>Erreur de stockage.
Éteignez l&apos;imprimante et contactez le service après-vente.
CODE D&apos;ERREUR : 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>La cartouche 1 est mal installée.
Réinstallez la cartouche 1 sur l&apos;imprimante (&quot;Unload Filament&quot; puis &quot;Load Filament&quot;).
Si l&apos;erreur persiste, contactez le service après-vente.</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>La cartouche 2 est mal installée.
Réinstallez la cartouche 2 sur l&apos;imprimante (&quot;Unload Filament&quot; puis &quot;Load Filament&quot;).
Si l&apos;erreur persiste, contactez le service après-vente.</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>Fichier imprimable par :</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>Erreur de mémoire, réessayez après avoir annulé la tâche.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>Carte SD introuvable ; la tâche d&apos;impression a été annulée.
Insérez la carte SD fournie avec l&apos;imprimante et réessayez.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>La cartouche 1 est presque vide, remplacez-la par une neuve si possible.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>La cartouche 2 est presque vide, remplacez-la par une neuve si possible.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>La cartouche 1 est invalide ou endommagée. Remplacez la cartouche 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>La cartouche 2 est invalide ou endommagée. Remplacez la cartouche 2.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>La cartouche 1 est presque à court de filament.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>La cartouche 2 est presque à court de filament.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>La cartouche 1 ne contient plus de filament. Remplacez immédiatement la cartouche 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>La cartouche 2 ne contient plus de filament. Remplacez immédiatement la cartouche 2.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>Une erreur a été détectée sur la WiFi Box. Redémarrez VOZazaro et la WiFi Box avant de continuer.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>Délai de chauffe du ventilateur dépassé.
CODE D&apos;ERREUR : 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>Température de chauffe du ventilateur anormale.
CODE D&apos;ERREUR : 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>Mise à jour du micrologiciel de l&apos;imprimante.
N&apos;éteignez pas votre imprimante maintenant !</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>CONSULTEZ LE GUIDE DE L&apos;UTILISATEUR &amp; www.vozazaro.example pour le problème 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>Numérisation en cours, réessayez une fois la tâche actuelle terminée.</translation>
    </message>
</context>
</TS>
