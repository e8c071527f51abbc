<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>The lamp shade could not be made from this model; the model was left as it was.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>The model could not be split; it was left as it was.</translation>
    </message>
</context>
</TS>
