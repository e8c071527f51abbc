<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Показать/скрыть подробности</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>Выбрать все объекты в рабочей области</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>Снять выделение со всех объектов в рабочей области</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Инвертировать выделение</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>Инвертировать текущее выделение объектов</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>Всего объектов</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Список объектов</translation>
    </message>
</context>
</TS>
