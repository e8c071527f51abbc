<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>Profil benennen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>Dieser Dateiname wird bereits verwendet. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>PROFIL SPEICHERN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>Möchten Sie dieses Profil löschen?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>Die Grundeinstellungen dieser beiden Profile unterscheiden sich. Bitte wählen Sie ein Profil als Referenz.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
</context>
</TS>
