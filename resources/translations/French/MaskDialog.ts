<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>Appliquer le réglage modifié</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>Ne plus afficher aujourd&#x27;hui</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>Un problème a été détecté dans le modèle.
Voulez-vous que VOZazaro répare l'objet automatiquement ?</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>Échec du découpage.
Vérifiez le type de fichier du modèle et réessayez.</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Veuillez nettoyer la ou les têtes d'impression.
Il est conseillé de nettoyer la ou les buses de l'imprimante toutes les 25 heures d'impression. Voulez-vous le faire maintenant ?

Remarque : un entretien régulier des buses est indispensable pour prolonger la durée de vie des têtes d'impression et garantir la qualité d'impression.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>Si vous ne prévoyez pas d&#x27;imprimer pendant 24 heures ou plus, nous vous recommandons de retirer la cartouche d&#x27;encre de l&#x27;imprimante et de remettre son capuchon. L&#x27;encre ne sèchera pas et durera plus longtemps.

Lors de la prochaine impression, n&#x27;oubliez pas de calibrer la machine après avoir remis la cartouche d&#x27;encre en place.
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>Encre insuffisante, remplacez la ou les cartouches (§).</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>Un problème a été détecté dans le modèle.
Le maillage de votre modèle présente un trou, ce qui peut nuire à la qualité d&#x27;impression.</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>Les matériaux chargés dans les deux extrudeurs ne se combinent pas bien. Voulez-vous vraiment utiliser ces réglages de matériau ?</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>La hauteur de couche est trop faible, des problèmes peuvent survenir lors du découpage. Continuer ?</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>Veuillez nettoyer la ou les têtes d'impression.</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>Il est conseillé de nettoyer la ou les buses de l'imprimante toutes les 25 heures d'impression. Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>Il est conseillé de nettoyer la ou les buses de l'imprimante toutes les 15 heures d'impression. Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Remarque : un entretien régulier des buses est indispensable pour prolonger la durée de vie des têtes d'impression et garantir la qualité d'impression.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>Si vous ne prévoyez pas d&#x27;imprimer pendant 24 heures ou plus, nous vous recommandons de retirer la cartouche d&#x27;encre de l&#x27;imprimante et de remettre son capuchon. L&#x27;encre ne sèchera pas et durera plus longtemps. </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>Pour éviter que les cartouches d'encre ne sèchent lorsque vous imprimez des modèles sans encre, retirez-les et mettez leurs capuchons de protection. L'encre restera fraîche et durera plus longtemps.</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>Le G-code contient un réglage de température non pris en charge</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>Vous pouvez imprimer avec notre réglage modifié</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>sera modifiée en</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>Buse</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>Plateau chauffant</translation>
    </message>
</context>
</TS>
