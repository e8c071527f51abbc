<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>Listo para laminar</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>Cargando modelo...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>Guardando modelo...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>Reparando modelo..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>Cargue un modelo...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>Rellenando...</translation>
    </message>
</context>
</TS>
