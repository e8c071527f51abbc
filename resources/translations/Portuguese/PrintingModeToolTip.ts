<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>PrintingModeToolTip</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Print with Nozzle 1.</source>
        <translation>Imprimir com o bico 1.</translation>
    </message>
    <message>
        <source>Print with Nozzle 2.</source>
        <translation>Imprimir com o bico 2.</translation>
    </message>
    <message>
        <source>Nozzle-1 and Nozzele-2 print object in turn in the same area.</source>
        <translation>O bico 1 e o bico 2 imprimem alternadamente na mesma área.</translation>
    </message>
    <message>
        <source>Nozzle 1 and Nozzele 2 print different object in different area at the same time.</source>
        <translation>O bico 1 e o bico 2 imprimem ao mesmo tempo objetos diferentes em áreas diferentes.</translation>
    </message>
    <message>
        <source>Print color object, Nozzle 1 is normal material and Nozzle 2 is color ink.</source>
        <translation>Imprimir objetos a cores: o bico 1 usa material normal e o bico 2 tinta de cor.</translation>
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
