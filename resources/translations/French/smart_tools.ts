<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>L'orientation la plus solide n'a pas pu être calculée : les outils de maillage ne sont pas disponibles. Le modèle n'a pas été modifié.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>Le modèle n'a pas pu être tourné pour réduire les supports : les outils de maillage ne sont pas disponibles. Le modèle n'a pas été modifié.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>L'abat-jour n'a pas pu être créé à partir de ce modèle ; le modèle n'a pas été modifié.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>Le modèle n'a pas pu être découpé ; il n'a pas été modifié.</translation>
    </message>
</context>
</TS>
