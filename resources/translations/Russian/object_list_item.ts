<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Показать/скрыть подробности</translation>
    </message>
</context>
</TS>
