<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Показати/сховати подробиці</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>Вибрати всі об'єкти в робочій області</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Зняти виділення</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>Зняти виділення з усіх об'єктів у робочій області</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Інвертувати виділення</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>Інвертувати поточне виділення об'єктів</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>Усього об'єктів</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Список об'єктів</translation>
    </message>
</context>
</TS>
