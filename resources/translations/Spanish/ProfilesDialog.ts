<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>Nombre su perfil</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>Este nombre de archivo ya está en uso. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>GUARDAR PERFIL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>¿Desea eliminar este perfil?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>No se puede deshacer.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>Los ajustes básicos de estos dos perfiles son diferentes. Elija un perfil para usarlo como referencia.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
</context>
</TS>
