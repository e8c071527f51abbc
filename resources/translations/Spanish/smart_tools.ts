<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>No se pudo calcular la orientación más resistente: las herramientas de malla no están disponibles. El modelo no se ha modificado.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>No se pudo girar el modelo para reducir el soporte: las herramientas de malla no están disponibles. El modelo no se ha modificado.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>No se pudo crear la pantalla de lámpara a partir de este modelo; el modelo no se ha modificado.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>No se pudo dividir el modelo; no se ha modificado.</translation>
    </message>
</context>
</TS>
