<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>Tâche terminée</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>Temps restant (estimé) :</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Détails de l'erreur</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>Retour au tableau de bord</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>La tâche sera annulée si elle reste en pause plus de 3 minutes.</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>Nettoyer la buse</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>Charger le filament</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>Retirer le filament</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Décalage Z</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Sans fil</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrudeur</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>DÉPANNAGE</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>Plateau chauffant</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extrudeur1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>Filament1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extrudeur2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Enceinte</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>Filament2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>File d'impression</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>Votre imprimante est hors ligne. Que faire ?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>Vérifiez que l'imprimante est allumée et reliée à un ordinateur.</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>Pourquoi mon imprimante est-elle hors ligne ?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Retirez l'objet et appuyez sur le bouton de l'imprimante.</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>« Et ensuite ? »</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Découvrez comment améliorer la qualité d'impression.</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>PLUS D'ASTUCES</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>GALERIE EN LIGNE</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Trouvez d'autres modèles 3D en ligne.</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>Une erreur a été détectée sur l'imprimante. Redémarrez VOZazaro et l'imprimante avant de continuer.</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>Toujours des problèmes ?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>Toujours pas résolu ?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>CONTACT</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>Service client :</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Code d'erreur :</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>Ajouter une WiFi Box (mode AP)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>Aucune imprimante connectée</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Prête...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Chauffe</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>Refroidissement terminé</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>Démarrage de l'impression</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>Impression finie</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>Impression annulée</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupée</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>Un problème est survenu...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Mise à jour du micrologiciel...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>L'imprimante a rencontré une erreur inconnue (par exemple une brève déconnexion USB) ; redémarrez-la avant la prochaine tâche.</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Détection...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>Vous êtes connecté à la WiFi Box, mais elle n'est reliée à aucune imprimante. Vérifiez la connexion USB entre la WiFi Box et l'imprimante.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>L'imprimante est occupée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>L'imprimante n'a pas confirmé la demande. Vérifiez l'imprimante et réessayez.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>L'adresse de la galerie n'est pas définie.</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>L'adresse du site d'assistance n'est pas définie.</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/fr/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/fr/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
</context>
</TS>
