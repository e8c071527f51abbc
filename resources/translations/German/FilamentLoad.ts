<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FilamentLoad</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>WIEDERHOLEN</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>Der Extruder heizt auf, bitte die Düse nicht berühren.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>Der Drucker hat die Anforderung nicht bestätigt. Prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Load Fail</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your filament is running low and may run out during loading.</source>
        <translation>Das Filament geht zur Neige und könnte beim Laden ausgehen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heat up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drücken Sie &lt;span style= font-weight:600;&gt;START&lt;/span&gt;, um das Aufheizen zu starten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drücken Sie &lt;span style= font-weight:600;&gt;START&lt;/span&gt;, um das Aufheizen zu starten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When molten plastic comes out of the extruder nozzle press &lt;span style= font-weight:600;&gt;FINISH&lt;/span&gt; , if not press &lt;span style= font-weight:600;&gt;RETRY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn geschmolzener Kunststoff aus der Düse kommt, drücken Sie &lt;span style= font-weight:600;&gt;FERTIG&lt;/span&gt;, sonst &lt;span style= font-weight:600;&gt;WIEDERHOLEN&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the back of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Insert the filament into the feed module. It will automatically load the filament.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Warten Sie, bis der Extruder aufgeheizt ist.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Suchen Sie das Zuführmodul an der Rückseite des Druckers.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Führen Sie das Filament in das Modul ein; es wird automatisch geladen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the left-hand side of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Pull the release are as indicated in the picture below and insert the filament into the feeder inlet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Warten Sie, bis der Extruder aufgeheizt ist.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Suchen Sie das Zuführmodul an der linken Seite des Druckers.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Ziehen Sie den Freigabehebel wie abgebildet und führen Sie das Filament in den Einlass ein.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
