<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>File d&apos;impression</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille (Mo)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>Filament utilisé</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Durée d&apos;impression</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>GÉRER</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>ACTUALISER</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>VIDER</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>Mo libres</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>Fichiers image (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille (Mo)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Durée d&apos;impression</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En tête</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>L&apos;extrudeur chauffe, ne touchez pas la buse.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>Tenez le fil de nettoyage avec la pince et passez-le délicatement dans l&apos;orifice de la buse.
Par sécurité, la buse commence à refroidir au bout de 5 minutes.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>Temps restant :  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>TERMINER</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>RÉESSAYER</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>L&apos;imprimante n&apos;a pas confirmé la demande. Vérifiez l&apos;imprimante et réessayez.</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diamètre de buse</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Durée totale d&apos;impression</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Type de buse</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>Graveur laser</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrudeur</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extrudeur 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extrudeur 2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>Matériau d&apos;impression</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>Matériau restant</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Découvrez comment améliorer la qualité d&apos;impression</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Trouvez d&apos;autres modèles 3D en ligne</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>GALERIE EN LIGNE</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>CONSEILS D&apos;IMPRESSION</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>Et maintenant ?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Retirez votre impression, puis appuyez sur le bouton correspondant de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>L&apos;adresse du site d&apos;assistance n&apos;est pas définie.</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>L&apos;adresse de la galerie n&apos;est pas définie.</translation>
    </message>
</context>
</TS>
