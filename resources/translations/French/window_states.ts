<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>Prêt pour le découpage</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>Chargement du modèle...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>Enregistrement du modèle...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>Réparation du modèle..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>Veuillez charger un modèle...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>Remplissage...</translation>
    </message>
</context>
</TS>
