<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>Die stabilste Ausrichtung konnte nicht berechnet werden: Die Netzwerkzeuge sind nicht verfügbar. Das Modell wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>Das Modell konnte nicht für weniger Stützmaterial gedreht werden: Die Netzwerkzeuge sind nicht verfügbar. Das Modell wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>Aus diesem Modell konnte kein Lampenschirm erstellt werden; das Modell wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>Das Modell konnte nicht geteilt werden; es wurde nicht verändert.</translation>
    </message>
</context>
</TS>
