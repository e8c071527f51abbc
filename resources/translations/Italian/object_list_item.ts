<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostra/nascondi dettagli</translation>
    </message>
</context>
</TS>
