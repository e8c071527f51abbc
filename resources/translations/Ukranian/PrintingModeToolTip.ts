<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>PrintingModeToolTip</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Print with Nozzle 1.</source>
        <translation>Друк соплом 1.</translation>
    </message>
    <message>
        <source>Print with Nozzle 2.</source>
        <translation>Друк соплом 2.</translation>
    </message>
    <message>
        <source>Nozzle-1 and Nozzele-2 print object in turn in the same area.</source>
        <translation>Сопло 1 і сопло 2 друкують по черзі в одній області.</translation>
    </message>
    <message>
        <source>Nozzle 1 and Nozzele 2 print different object in different area at the same time.</source>
        <translation>Сопло 1 і сопло 2 одночасно друкують різні об’єкти в різних областях.</translation>
    </message>
    <message>
        <source>Print color object, Nozzle 1 is normal material and Nozzle 2 is color ink.</source>
        <translation>Кольоровий друк: сопло 1 друкує звичайним матеріалом, сопло 2 — кольоровим чорнилом.</translation>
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
