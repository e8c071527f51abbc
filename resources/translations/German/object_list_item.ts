<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Details ein-/ausblenden</translation>
    </message>
</context>
</TS>
