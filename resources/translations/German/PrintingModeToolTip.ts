<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PrintingModeToolTip</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Print with Nozzle 1.</source>
        <translation>Mit Düse 1 drucken.</translation>
    </message>
    <message>
        <source>Print with Nozzle 2.</source>
        <translation>Mit Düse 2 drucken.</translation>
    </message>
    <message>
        <source>Nozzle-1 and Nozzele-2 print object in turn in the same area.</source>
        <translation>Düse 1 und Düse 2 drucken abwechselnd im selben Bereich.</translation>
    </message>
    <message>
        <source>Nozzle 1 and Nozzele 2 print different object in different area at the same time.</source>
        <translation>Düse 1 und Düse 2 drucken gleichzeitig verschiedene Objekte in verschiedenen Bereichen.</translation>
    </message>
    <message>
        <source>Print color object, Nozzle 1 is normal material and Nozzle 2 is color ink.</source>
        <translation>Farbige Objekte drucken: Düse 1 druckt normales Material, Düse 2 Farbtinte.</translation>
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
