<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%1 von %2 Dreiecken, die Ecken oder Texturpunkte nennen, die das Modell nicht hat</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>die Farben der Grundmaterialien (diese Dreiecke werden grau angezeigt)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>Texturbilder (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>die Objekte weiterer Modellteile (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>Die 3MF-Bibliothek konnte dieses Paket nicht lesen (%1). Sein Modellteil wurde direkt gelesen, aber Folgendes konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
</TS>
