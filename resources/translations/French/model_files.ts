<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%1 triangles sur %2, qui désignent des sommets ou des points de texture absents du modèle</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>les couleurs des matériaux de base (ces triangles sont affichés en gris)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>images de texture (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>les objets d'autres parties de modèle (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>La bibliothèque 3MF n'a pas pu lire ce paquet (%1). Sa partie modèle a été lue directement, mais ceci n'a pas pu être lu : %2.</translation>
    </message>
</context>
</TS>
