<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>Nommez votre profil</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>Ce nom de fichier est déjà utilisé. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>ENREGISTRER LE PROFIL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>Voulez-vous supprimer ce profil ?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>Les réglages de base de ces deux profils sont différents. Choisissez un profil à utiliser comme référence.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
</context>
</TS>
