<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>Assegna un nome al profilo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>Questo nome file è già in uso. Sostituirlo?</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>SALVA PROFILO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>Eliminare questo profilo?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>L'operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>Le impostazioni di base di questi due profili sono diverse. Scegliere un profilo da usare come riferimento.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
</context>
</TS>
