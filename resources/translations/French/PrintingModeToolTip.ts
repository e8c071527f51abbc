<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PrintingModeToolTip</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Print with Nozzle 1.</source>
        <translation>Impression avec la buse 1.</translation>
    </message>
    <message>
        <source>Print with Nozzle 2.</source>
        <translation>Impression avec la buse 2.</translation>
    </message>
    <message>
        <source>Nozzle-1 and Nozzele-2 print object in turn in the same area.</source>
        <translation>La buse 1 et la buse 2 impriment à tour de rôle dans la même zone.</translation>
    </message>
    <message>
        <source>Nozzle 1 and Nozzele 2 print different object in different area at the same time.</source>
        <translation>La buse 1 et la buse 2 impriment en même temps des objets différents dans des zones différentes.</translation>
    </message>
    <message>
        <source>Print color object, Nozzle 1 is normal material and Nozzle 2 is color ink.</source>
        <translation>Impression d'objets en couleur : la buse 1 imprime le matériau normal, la buse 2 l'encre couleur.</translation>
    </message>
    <message>
        <source>400mm</source>
        <translation>400mm</translation>
    </message>
    <message>
        <source>700mm</source>
        <translation>700mm</translation>
    </message>
</context>
</TS>
