<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>Mode d’affichage couleur</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>Aperçu de l’apparence des objets après impression avec le profil couleur ICC de l’imprimante.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>Affichage des couches</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>Définit la plage de couches à afficher.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Afficher/masquer les détails</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>Couche unique</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>Affiche les couches selon la structure de l’objet.</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Coque</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Buse</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>Buse 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>Buse 2</translation>
    </message>
</context>
</TS>
