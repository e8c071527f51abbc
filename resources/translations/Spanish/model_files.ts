<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%1 de %2 triángulos, que nombran vértices o puntos de textura que el modelo no tiene</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>los colores de los materiales base (esos triángulos se muestran en gris)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>imágenes de textura (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>los objetos de otras partes del modelo (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>La biblioteca 3MF no pudo leer este paquete (%1). Su parte de modelo se leyó directamente, pero no se pudo leer: %2.</translation>
    </message>
</context>
</TS>
