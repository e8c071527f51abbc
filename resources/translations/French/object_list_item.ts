<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Afficher/masquer les détails</translation>
    </message>
</context>
</TS>
