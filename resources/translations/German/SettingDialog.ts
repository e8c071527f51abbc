<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Datenschutzeinstellungen</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>Nutzungs- und Druckerstatistiken an DEZadiderar senden, um unsere Produkte und Dienste zu verbessern.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicen</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>Automatische Position</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>Objekt(e) mit automatischer Position importieren</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>Diese Einstellung kann nur bei leerem Arbeitsbereich geändert werden.</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>Automatisch absetzen</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>Automatische Facettenreduktion</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>Facettenreduktion aktivieren, wenn das Modell mehr Facetten hat als</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>Facetten</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>Automatische Reparatur</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>Automatische Reparatur beim Importieren aktivieren.</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>Filament von Düse 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>Filament von Düse 2</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>Kosten pro Meter</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>Tintenpreis</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
</TS>
