<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Paramètres de confidentialité</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>Autoriser l'envoi de statistiques d'utilisation et d'impression à DEZadiderar pour améliorer nos produits et services.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>Positionnement automatique</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>Importer le(s) objet(s) avec positionnement automatique</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>Ce paramètre ne peut être modifié que si l'espace de travail est vide.</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>Pose automatique</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>Réduction automatique des facettes</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>Activer la réduction si le modèle a plus de facettes que</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>facettes</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>Réparation automatique</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>Activer la réparation automatique à l'importation.</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>Filament de la buse 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>Filament de la buse 2</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>Coût par mètre</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>Prix de l'encre</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basique</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
</TS>
