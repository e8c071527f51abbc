<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>No se pudo guardar el perfil en %1. Compruebe que se puede escribir en la carpeta.</translation>
    </message>
</context>
</TS>
