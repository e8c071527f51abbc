<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>TABLEAU DE BORD</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>Cloner l'objet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>HISTORIQUE D'IMPRESSION</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dégrouper</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>Test G-code</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>Test d'aperçu</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>Veuillez sélectionner une face à poser sur le plateau</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>Annuler la modification en cours et quitter.</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>APPLIQUER &amp;&amp; QUITTER</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>Enregistrer la modification en cours et quitter.</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>Changer l'orientation du modèle pour une résistance optimale de l'objet imprimé.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>Appliquer le réglage actuel et évider la base.</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>Réinitialiser l'épaisseur de paroi à 0,4 mm.</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>Définir l'épaisseur de paroi de l'objet (de 0,4 mm à aucun évidement).</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>Décomposer</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>Tient compte des caractéristiques et de la structure du modèle pour le diviser en plusieurs parties, pour une impression plus efficace et une meilleure résistance.</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>par caractéristique</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>Divise le modèle en plusieurs pièces de volume et de forme uniformes, pour une impression plus efficace et une meilleure résistance.</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>uniformément</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>ANALYSER</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>Méthode d'analyse</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>Afficher la répartition des contraintes de l'objet sélectionné par analyse en coupe.</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>En coupe</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>Afficher la répartition des contraintes de l'objet sélectionné par la méthode des éléments finis.</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>MEF :</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>Pression vers le bas</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>Pression de surface</translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>VOZazaro AM</source>
        <translation>VOZazaro AM</translation>
    </message>
    <message>
        <source>VOZazaro ALL</source>
        <translation>VOZazaro ALL</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>Couche unique</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>Hors limites - veuillez redimensionner ou déplacer le ou les objets sur le plateau</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Axe Z</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>Poser</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>réduire</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   Échelle</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>Convertir l'unité</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>Rotation automatique du modèle</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>Fait pivoter le modèle pour réduire au minimum le matériau de support.</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>Économie de matériau</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>Fait pivoter le modèle pour réduire au minimum les supports en contact avec le modèle.</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>Sélectionnez une surface du modèle : le programme fait pivoter le modèle automatiquement et utilise cette surface comme base.</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>Pose sur face</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>Détecter les faiblesses de la structure du modèle.</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>Analyse de résistance</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>Évider le modèle sélectionné et ouvrir un trou d'évacuation en dessous</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base creuse</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Décomposition</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>Dégrouper</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Gérer les imprimantes</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Effacer l'historique</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>Afficher en couleur les points faibles du modèle.</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>Afficher les points faibles</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Plus solide</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Plus faible</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>PRÉPARER</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>Prêt à trancher</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Réglages de la buse</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Choisir l'imprimante</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>Profils2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Type d'impression</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>Avancé.</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Jet d'encre couleur</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Renfort</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une autre buse (diamètre %1 mm) est nécessaire pour imprimer ce fichier.&lt;/p&gt;&lt;p&gt;Veuillez changer de buse et calibrer l'imprimante avant d'imprimer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Assistance téléphonique :</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site du service client :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>Vérifiez que le plateau est installé.</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>Durée d'impression estimée</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>Préparé pour</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>Consommation de filament estimée</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>Consommation estimée du filament 2</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>Consommation d'encre estimée</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*La quantité d'encre estimée ne tient pas compte de l'encre utilisée pour nettoyer et essuyer la tête à jet d'encre. </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Coût estimé</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>Filament buse 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>Filament buse 2</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>Coût de l'encre</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>Si la température de la pièce descend sous 25 °C/77 °F, nous recommandons vivement d'appliquer de la colle en bâton sur le ruban du plateau.</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>Mise à niveau automatique activée - Attention : la durée d'impression sera plus longue que prévu.</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>INFORMATIONS SUR L'OBJET</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Connecté à</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>Consommation de filament actuelle</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>Consommation actuelle du filament 2</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>Consommation d'encre actuelle</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>Aperçu du modèle</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Version du fichier</translation>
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
        <source>Lightweight</source>
        <translation>Allégé</translation>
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
        <source>Honey Comb</source>
        <translation>Nid d'abeille</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Coques</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>Hauteur de couche dynamique</translation>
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
        <source>-- SupportType</source>
        <translation>-- Type de support</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>rectiligne</translation>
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
        <source>45°</source>
        <translation>45°</translation>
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
        <translation>--Largeur de bordure</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diamètre de buse</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>Ventilateur système</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>Ventilateur latéral de buse</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Type de buse</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Chambre</translation>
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
        <source>SurFace Ironing</source>
        <translation>Lissage de surface</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Vitesse de lissage</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Largeur de ligne de lissage</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Seuil de détail</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>Mur de nettoyage de buse</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- Position horizontale (axe X)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- Position verticale (axe Y)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Détection des ponts</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Taux d'extrusion des ponts</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Taux d'extrusion du remplissage de coque</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Contrôle de température au repos</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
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
        <translation>Température de buse</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>Température de buse de la première couche</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>Retrait du jet d'encre couleur</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>Épaisseur du jet d'encre couleur</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>Ajuster la quantité d'encre (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>Ajuster la quantité d'encre (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>Ajuster la quantité d'encre (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>Ajuster la quantité d'encre (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>Redimensionner le mur de nettoyage</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--Taille du mur de nettoyage</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>Pourcentage de chevauchement du remplissage</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>Chevauchement du remplissage</translation>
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
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Taux d'extrusion des ponts</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>Largeur de ligne de remplissage</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>Largeur de ligne de coque</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>Largeur de ligne dessus/dessous</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>Rapport de largeur de ligne de la première couche</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Vitesse coque normale</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Vitesse coque surface</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Vitesse coque petit rayon (rayon &lt; 6,5 mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Vitesse remplissage normal</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Vitesse remplissage surface supérieure</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Vitesse remplissage plein</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Vitesse d'impression des ponts</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Vitesse des déplacements à vide</translation>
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
        <source>--Enable Support Base</source>
        <translation>--Activer la base de support</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Type de support</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Densité des supports</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--Vitesse des supports</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Seuil de surplomb</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Taux d'extrusion des supports</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Écart des supports</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Angle des supports</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Étendre les supports</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Extrudeur des supports</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--Zone des petites pièces pour les supports</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Type de radeau</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Densité du radeau</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Écart du radeau</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Taux d'extrusion du radeau</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--Étendre le radeau</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--Forme du radeau</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>Vitesse d'amorçage après rétraction</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Seuil d'activation (déplacement minimal)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>Lever la buse uniquement en passant au-dessus d'un objet imprimé</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Lever la buse lors de la rétraction</translation>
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
        <translation>Désactiver la rétraction dans le périmètre courant</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Taux d'extrusion de la coque</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Taux d'extrusion du remplissage</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>Taux d'extrusion du remplissage supérieur</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>Taux d'extrusion du remplissage plein</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Vitesse de lissage</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Largeur de ligne de lissage</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Activer le renfort</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Type de renfort</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>Couches normales par la buse 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Couches de renfort par la buse 2</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Commande du ventilateur</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>Ventilateur de refroidissement</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>Vitesse du ventilateur de refroidissement</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>Hauteur de mise en marche du ventilateur</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>Couche de mise en marche du ventilateur</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Éviter les parties imprimées lors des déplacements sans extrusion</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>Position de la couture</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>Retrait horizontal</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>Retrait horizontal des trous</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>Ajustement automatique aux jonctions</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>Calibrage automatique du plateau</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>Densité du remplissage intérieur, de 0 % à 100 %.</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>Température d'impression de la buse 1</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>Température de buse</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>La température à laquelle la buse 1 imprime la première couche. Pour certains filaments, la première couche doit être imprimée plus chaude pour bien adhérer au plateau.</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>Température de buse de la première couche</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>Température d'impression de la buse 2</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>Température buse 2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>La température à laquelle la buse 2 imprime la première couche. Pour certains filaments, la première couche doit être imprimée plus chaude pour bien adhérer au plateau.</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>Température buse 2 de la première couche</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>Température de chauffe du plateau</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>Température du plateau pour chaque couche.</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Température du plateau chauffant</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>Modifier la température initiale du plateau pour améliorer l'adhérence du modèle et réduire le gauchissement.</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>Modifier la température du plateau pour la première couche pour améliorer l'adhérence du modèle et réduire le gauchissement.</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Température du plateau de la première couche</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>Modifier la température du plateau à partir de la couche indiquée.</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>allégé 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>allégé 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>Solide et stable, la résistance convient à la plupart des modèles. Les grands modèles arrondis (en mode creux et allégé) économisent matière et temps.</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>Activer l'allègement</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>La densité de remplissage à l'intérieur de l'objet. Plus elle est élevée, plus l'objet est solide, mais la consommation de filament et la durée d'impression augmentent aussi.</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>Le motif de la structure de remplissage. Le rectiligne est plus rapide mais moins solide. Le nid d'abeille et la spirale sont plus lents mais plus solides. Les cercles concentriques sont moins solides, mais avec un matériau transparent les lignes de remplissage ne se voient pas sur les côtés.</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Définit, selon le diamètre de buse, le taux de chevauchement entre remplissage et coque extérieure, afin qu'ils soient bien liés et que les trous soient réduits.</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Définit, selon le diamètre de buse, l'épaisseur de chevauchement (en mm) entre remplissage et coque extérieure, afin qu'ils soient bien liés et que les trous soient réduits.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>Calcule la hauteur de couche selon l'angle entre les couches. Plus l'angle est grand, plus la couche est fine et plus il y a de couches.</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>La hauteur de chaque couche imprimée. Plus elle est grande, plus l'impression est rapide et moins elle est fine.</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>La hauteur d'impression de la première couche. Généralement supérieure aux autres, pour que l'objet adhère mieux au plateau.</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>L'épaisseur horizontale de la coque extérieure. Plus elle est épaisse, plus l'objet est solide, mais la consommation de filament et la durée d'impression augmentent aussi.</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 couches</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>L'épaisseur supérieure de la coque dans le sens vertical. Si le remplissage est insuffisant ou absent, une coque supérieure plus épaisse évite l'affaissement du dessus.</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>L'épaisseur inférieure de la coque dans le sens vertical</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 couches</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>La vitesse globale d'impression. En général, plus elle est basse, meilleure est la qualité.</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>La longueur de rétraction du filament. Une longueur adaptée évite les fils.</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>La vitesse des rétractions.</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>La vitesse d'impression de la coque extérieure. L'augmenter accélère l'impression mais peut dégrader la qualité.</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>La vitesse d'impression du contour le plus extérieur de la coque. Ajustez-la pour affiner l'aspect de la coque.</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>La vitesse d'impression de la coque aux rayons inférieurs à 6,5 mm. Généralement plus lente que pour le reste de la coque, elle laisse aux petites pièces plus de temps pour refroidir et limite les déformations.</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>La vitesse d'impression du remplissage intérieur</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>La vitesse d'impression de la dernière couche supérieure</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>La vitesse d'impression du remplissage des couches supérieures et inférieures.</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>La vitesse d'impression des ponts, à ajuster selon le filament pour éviter leur affaissement.</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>La vitesse de déplacement de la buse sans extrusion. Trop rapide, l'imprimante peut vibrer ; trop lente, des fils peuvent apparaître.</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>La vitesse d'impression de la première couche, généralement plus lente, pour une meilleure adhérence au plateau.</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>La vitesse de rétraction du filament, à ajuster selon le filament pour éviter les fils.</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>La vitesse d'amorçage du filament après une rétraction</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>Lors de l'impression de la couche de finition, la buse chaude repasse à hauteur constante sur la surface pour mieux l'aplanir.</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Activer le lissage de surface</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>La vitesse de déplacement de la buse pendant le lissage</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>Vitesse de lissage</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>L'écartement des lignes de lissage. Plus la valeur est faible, plus les passages sont serrés ; plus elle est élevée, plus ils sont espacés.</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>Largeur de ligne de lissage</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>Plus le seuil de détail est bas, plus l'impression est fine, sans dépasser la finesse de l'image d'origine.</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>Imprimer un mur pour éliminer le plastique en excès avant de changer de buse.</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>Définir l'angle du mur de nettoyage.</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>Angle du mur</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>Set the X axis position of the cleaning wall</source>
        <translation>Définir la position X du mur de nettoyage</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>Position horizontale (axe X)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>Définir la position Y du mur de nettoyage</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>Position verticale (axe Y)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>Définir la dimension X du mur de nettoyage</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>Largeur du mur</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>Définir la dimension Y du mur de nettoyage</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>Profondeur du mur</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>Mur de nettoyage buse 1</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>Mur de nettoyage buse 2</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>Active la détection des surplombs et des ponts pour que les ponts s'affaissent moins. Un pont est suspendu en son milieu et ne repose que par ses extrémités.</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>Le taux d'extrusion lors de l'impression des ponts. Ajustez-le selon la température et le filament pour limiter l'affaissement.</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>Taux d'extrusion des ponts</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>Avec deux extrudeurs, le contrôle de température au repos garde la buse inutilisée préchauffée. Recommandé pour les grands objets.</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>Extrudeur des supports</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>Imprime des supports supplémentaires pour porter les parties en surplomb. Les supports servent seulement pendant l'impression et sont retirés ensuite.</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>Activer les supports</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>Régler la densité de la couche inférieure à 100 % pour renforcer les supports.</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>Activer la base de support</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>Le motif de la structure de support. Le rectiligne est le plus courant et facile à retirer, le contour droit convient aux grandes surfaces planes en surplomb, et le nid d'abeille est solide et se déchire moins au démontage.</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>Type de support</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>La densité des chemins de support. Plus elle est élevée, plus les supports sont stables mais difficiles à retirer.</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>Densité des supports</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>Zone des petites pièces pour les supports</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>La vitesse d'impression des supports. Une vitesse plus lente est recommandée pour une bonne adhérence au modèle.</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>Vitesse des supports</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>L'angle à partir duquel des supports sont générés. Si l'angle entre la surface en surplomb et l'axe Z dépasse cette valeur, la surface est supportée. À 0, toutes les surfaces en surplomb sont supportées ; à 90, aucune.</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>Seuil de surplomb</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>Définir le taux d'extrusion des supports</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>Taux d'extrusion des supports</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>La distance horizontale entre le support et l'objet. Un écart plus grand facilite la séparation, un écart plus petit évite l'affaissement.</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>Écart des supports</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>Définir l'angle d'impression des supports</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>Angle des supports</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>Les supports sont élargis horizontalement pour que les objets reposant uniquement sur eux tombent moins facilement.</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>Étendre les supports</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>Définit la zone des petites pièces pour les supports. Si la surface de l'objet est inférieure ou égale à cette zone, les supports le traitent comme une petite pièce.</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>Zone des petites pièces pour les supports</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Une base est imprimée sous l'objet. Utile pour les formes qui adhèrent mal au plateau</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Activer le radeau</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>Le motif de la base. Une base rectiligne est plus stable, une base en grille se détache plus facilement de l'objet et du plateau.</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>Type de radeau</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>Une densité plus élevée améliore l'adhérence du radeau</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Densité du radeau</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>La distance verticale entre la base et l'objet. Plus elle est faible, plus la liaison est solide ; plus elle est grande, plus la base se détache facilement.</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>Écart du radeau</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>Définir le taux d'extrusion du radeau</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>Taux d'extrusion du radeau</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>Élargit le radeau pour que les petits côtés de l'objet adhèrent mieux au plateau.</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>Étendre le radeau</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>La forme du radeau</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>Forme du radeau</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>Polygone convexe</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>Imprime une bordure autour de la base de l'objet, qui adhère au plateau.</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Activer la bordure</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>La largeur de la bordure (l'extension de la couche inférieure vers l'extérieur). Plus elle est large, mieux l'objet adhère au plateau.</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>Largeur de bordure</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>La rétraction ne commence que si le déplacement est assez long. Un seuil plus élevé évite que le moteur d'alimentation use le filament par excès de rétractions, mais des fils peuvent apparaître.</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>À chaque couche, la buse passe automatiquement au-dessus des objets imprimés pour ne pas les heurter et préserver la qualité.</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>Lever la buse uniquement en passant
au-dessus d'un objet imprimé</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Impose une rétraction à chaque mouvement en Z.</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>Lever la buse pendant la rétraction. Peut réduire les fils dans certains cas.</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>Après rétraction, le filament est réavancé avec un supplément. Si le filament manque au début d'un chemin, la quantité ajoutée est augmentée.</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>Une rétraction est effectuée au début de chaque couche, ce qui limite les dépôts au changement de couche.</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Les déplacements dans un même contour se font sans rétraction, pour éviter d'user le filament. Des fils peuvent toutefois apparaître.</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>Désactiver la rétraction après l'impression de la coque extérieure de chaque couche.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>Ajuste la quantité de filament de la coque extérieure. Si la coque se déforme par surextrusion, réduisez-la ; si de petites fissures apparaissent, augmentez-la.</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>Ajuste l'extrusion du remplissage de coque fine. Un remplissage d'une seule largeur de chemin est un remplissage de coque fine.</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>Ajuste la quantité de filament du remplissage. La réduire économise du filament et évite de petits bourrelets à la jonction avec la coque, mais trop la réduire fragilise l'objet ou fait s'affaisser le dessus.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>Ajuste la quantité de filament de la couche supérieure de l'objet.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>Ajuste la quantité de filament des couches supérieures et inférieures de l'objet.</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Coque seule</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Remplissage seul</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 couches</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>Couches de renfort par la buse 2 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>Activer/désactiver le ventilateur.
Améliore la qualité d'impression par refroidissement ou chauffage.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>Produit de l'air chaud pendant l'impression pour éviter fissures et gauchissement</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>Accélère le refroidissement et la prise pendant l'impression pour éviter l'affaissement</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>Ventilateur chauffant</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>Ventilateur chauffant de buse</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>Produit de l'air chaud pendant l'impression pour éviter les fissures</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>Ventilateur de refroidissement de buse</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>La vitesse des ventilateurs de refroidissement.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>Démarrer le ventilateur quand l'impression atteint la hauteur indiquée.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>Démarrer le ventilateur quand l'impression atteint la couche indiquée.</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>Lors des déplacements, la buse contourne les parties imprimées de même hauteur. Cela évite de les déformer en les traversant, mais allonge la durée d'impression.</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>Définir le retrait de chaque forme de couche intérieure</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>Définit la compensation de chaque forme de couche de l'objet. Une valeur positive agrandit la forme, une valeur négative la réduit.</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>Définit la compensation de chaque couche de l'objet. Une valeur positive agrandit le trou, une valeur négative le réduit.</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>Activer pour imprimer plus vite.</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>L'accélération lors de l'impression des coques.</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>Accélération des coques</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>L'accélération lors de l'impression de la surface des coques.</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>Accélération surface des coques</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>L'accélération lors de l'impression du remplissage.</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>Accélération du remplissage</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>Aux jonctions de contour, ajuste automatiquement l'extrusion, l'accélération et la décélération.</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>Calibrer automatiquement le plateau une fois chauffé.</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>La largeur horizontale d'une ligne de remplissage</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>La largeur horizontale d'une ligne de coque</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>La largeur horizontale des lignes dessus/dessous</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>Le multiplicateur de largeur des lignes de la première couche. L'augmenter améliore l'adhérence au plateau.</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-Coques avant remplissage : pour des bords extérieurs plus précis, la coque est imprimée avant le remplissage.&lt;/p&gt;&lt;p&gt;-Remplissage avant coques : pour une meilleure liaison entre coque et remplissage, le remplissage est imprimé en premier. Avec peu de coques, le motif de remplissage peut toutefois transparaître.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>Ordre d'impression</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>Coques avant remplissage</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>Remplissage avant coques</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>La distance de retrait du jet d'encre couleur par rapport à la surface.
Rapprocher le point d'encre du contour augmente la saturation. Une distance adaptée réduit aussi les bavures et la décoloration.</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>L'épaisseur de couleur imprimée sur la surface. L'augmenter renforce la saturation.</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>Ajuster la quantité d'encre (C).</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>Ajuster la quantité d'encre (M).</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>Ajuster la quantité d'encre (Y).</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>Ajuster la quantité d'encre (K).</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>Ajuster la taille du mur de nettoyage du jet d'encre couleur.</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>Dimensions du mur de nettoyage du jet d'encre couleur. Un mur plus grand est plus solide.</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>Taille du mur de nettoyage</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>Diamètre de buse</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>Type de buse</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>Configuration buse 2</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>Modèle buse 2</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>Avec le jet d'encre couleur, l'excédent de filament est raclé automatiquement de l'extrudeur et forme un mur de nettoyage.</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>Impression couleur (avec mur de nettoyage de buse)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>Impression synchronisée</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>Ajuster la qualité des couleurs</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>Qualité des couleurs</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>Impression plus rapide ou économe en encre</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>Adapté à l'impression courante</translation>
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
        <source>layers</source>
        <translation>couches</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>Hauteur de couche %1, %2 couches conseillées. (1~%3 couches)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>Hauteur de couche %1, %2 couches conseillées. (0~%3 couches)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>Rectiligne (impression rapide mais faible résistance)
Nid d'abeille (résistance moyenne)
Gyroïde (haute résistance)
Cellulaire (haute résistance)
Concentrique (pour filament flexible)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>Version du micrologiciel &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>Version du micrologiciel &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>Version du micrologiciel &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>Version du micrologiciel &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>Version du micrologiciel &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>Version du micrologiciel &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>Version du micrologiciel &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>Version du micrologiciel &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>Version du micrologiciel &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>Version du micrologiciel &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>Version du micrologiciel &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>Version du micrologiciel &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>Hauteur de couche2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>Densité de remplissage2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>Coques2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>Vitesse d'impression2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Température2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>Longueur de rétraction2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>Vitesse de rétraction2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>Type de remplissage2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>Place les coutures au plus près des creux du contour.</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>Répartit les coutures au hasard.</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>Le ou les objets chevauchent le mur de nettoyage. Veuillez les redimensionner ou les déplacer.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Enregistrer sous (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Enregistrement du fichier en cours...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Le fichier d'impression n'a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Tranchage</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>Le modèle n'a pas pu être évidé. Le tranchage a été arrêté.</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>Le micrologiciel de l&apos;imprimante est en cours d&apos;écriture. Le programme se fermera une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>Le fichier est en cours d&apos;enregistrement. Le programme se fermera une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>Le fichier n&apos;a pas été enregistré. Le programme reste ouvert.</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>Une impression est en cours d&apos;envoi à l&apos;imprimante. Attendez la fin de l&apos;envoi ou annulez-le.</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>Le remplissage cellulaire n'a pas pu être créé. Le tranchage a été arrêté.</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-Rectangle : une zone rectangulaire tirée de la forme de la première couche sert de radeau.&lt;/p&gt;&lt;p&gt;-Polygone convexe : une zone polygonale convexe tirée de la forme de la première couche sert de radeau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>La distance de retrait du jet d'encre couleur par rapport à la surface.
Rapprocher le point d'encre du contour augmente la saturation. Une distance adaptée réduit aussi les bavures et la décoloration. </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>La vitesse d'amorçage du filament après une rétraction</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 couches</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Une base rectangulaire est imprimée sous l'objet. Utile pour les formes qui adhèrent mal au plateau</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>Régler la position des coutures sur les contours du modèle.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>Produit de l'air chaud pendant l'impression pour éviter les fissures</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>Aide au refroidissement pendant l'impression pour éviter le bourrage du filament</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>Accélère le refroidissement et la prise pendant l'impression pour éviter l'affaissement</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>La température à laquelle la buse 2 imprime la première couche. Pour certains filaments, la première couche doit être imprimée plus chaude pour bien adhérer au plateau.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>CUIVRE</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acier inoxydable</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>Acier trempé</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>Acier trempé haute temp.</translation>
    </message>
</context>
</TS>
