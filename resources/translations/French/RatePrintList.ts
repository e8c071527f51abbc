<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>Non évalué</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APPLIQUER AU SUIVANT</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Nom de l'objet</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Finished at</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Durée d'impression</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Évaluation</translation>
    </message>
</context>
</TS>
