<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Показати/приховати подробиці</translation>
    </message>
</context>
</TS>
