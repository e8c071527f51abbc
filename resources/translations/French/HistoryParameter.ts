<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Densité de remplissage</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Type de remplissage</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Coques</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Hauteur de couche</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Hauteur de la première couche</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Vitesse d'impression</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>Longueur de rétraction</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Vitesse de rétraction</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Seuil de détail</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Détection des ponts</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Taux d'extrusion des ponts</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Chambre</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--Type de support</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Densité des supports</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Extrudeur des supports</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Seuil de surplomb</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Écart des supports</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Étendre les supports</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- Type de radeau</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Écart du radeau</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--Largeur de la bordure</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Épaisseur de coque normale</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Épaisseur de coque surface supérieure</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Épaisseur de coque surface inférieure</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Éviter de traverser les parties imprimées sans extrusion</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Contrôle de température au repos</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Coques intérieures (retraits)</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Vitesse normale des coques</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Vitesse de surface des coques</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>Vitesse des coques à petit rayon (rayon &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Vitesse normale de remplissage</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Vitesse de la surface supérieure du remplissage</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Vitesse de remplissage plein</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Vitesse d'impression des ponts</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Vitesse des déplacements sans impression</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Vitesse de la couche inférieure</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Réglage automatique de la vitesse pour les petites pièces</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- Taux d&apos;extrusion des supports</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- Angle des supports</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- Densité du radeau</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- Taux d&apos;extrusion du radeau</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Seuil d'activation (déplacement minimal)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Levée de la buse à la rétraction</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Filament supplémentaire après déplacement &lt; rétraction</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Rétracter au début de chaque couche</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Désactiver la rétraction dans le périmètre actuel</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Taux d'extrusion des coques</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Taux d'extrusion du comblement des coques</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Taux d'extrusion du remplissage</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Activer le lissage de surface</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Largeur de ligne de lissage</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Vitesse de lissage</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Activer le renforcement</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Type de renforcement</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>Couches normales par la buse 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Couches de renforcement par la buse 2</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>Préférence de coin de couture</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format du fichier</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>Durée estimée</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Type d'imprimante</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diamètre de buse</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Température du plateau</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Température du plateau de la première couche</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Changer la température du plateau à partir de</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Température de la buse</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>Température de la buse de la première couche</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>rectiligne</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>Extrudeur 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>HISTORIQUE D'IMPRESSION</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>Réglages de découpe</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APPLIQUER AU SUIVANT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>Aperçu du modèle</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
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
        <source>Retraction</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Taux d'extrusion</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Lissage de surface</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Renforcement</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>APPLICATION EN COURS</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>APPLIQUÉ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>Buse1 : </translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>Buse2 : </translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>couches</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>Épaisse</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Creux</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Rectiligne</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Nid d'abeille</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>Gyroïde</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentrique</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Cellulaire</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Allégé</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Extrudeur</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>Suivre le contour</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>Masquage intelligent</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
</context>
</TS>
