<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>Contrôle de base</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>Affichage des couches</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>Affichage des buses</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>GCode type display</source>
        <translation>Affichage par type de G-code</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Coque</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>High light top layer</source>
        <translation>Surligner la couche supérieure</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>Affichage évidé</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>Couches restantes</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
</TS>
