<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>Não foi possível guardar o perfil em %1. Verifique se a pasta permite gravação.</translation>
    </message>
</context>
</TS>
