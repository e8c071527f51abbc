<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>Dê um nome ao perfil</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>Este nome de ficheiro já está a ser utilizado. Pretende substituí-lo?</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>Pretende eliminar este perfil?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>As definições básicas destes dois perfis são diferentes. Escolha um perfil para usar como referência.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
</context>
</TS>
