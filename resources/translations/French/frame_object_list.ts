<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Afficher/masquer les détails</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>Sélectionner tous les objets de l'espace de travail</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>Désélectionner tous les objets de l'espace de travail</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>Inverser la sélection actuelle des objets</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>Total des objets</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Liste des objets</translation>
    </message>
</context>
</TS>
