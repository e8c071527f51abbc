<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FilamentLoad</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>TERMINER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>RÉESSAYER</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>L'extrudeur chauffe, ne touchez pas la buse.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>L'imprimante n'a pas confirmé la demande. Vérifiez l'imprimante et réessayez.</translation>
    </message>
    <message>
        <source>Load Fail</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Your filament is running low and may run out during loading.</source>
        <translation>Le filament est presque épuisé et pourrait manquer pendant le chargement.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heat up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Appuyez sur &lt;span style= font-weight:600;&gt;DÉMARRER&lt;/span&gt; pour lancer la chauffe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Appuyez sur &lt;span style= font-weight:600;&gt;DÉMARRER&lt;/span&gt; pour lancer la chauffe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When molten plastic comes out of the extruder nozzle press &lt;span style= font-weight:600;&gt;FINISH&lt;/span&gt; , if not press &lt;span style= font-weight:600;&gt;RETRY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quand du plastique fondu sort de la buse, appuyez sur &lt;span style= font-weight:600;&gt;TERMINER&lt;/span&gt;, sinon sur &lt;span style= font-weight:600;&gt;RÉESSAYER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the back of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Insert the filament into the feed module. It will automatically load the filament.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Attendez que l'extrudeur chauffe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Repérez le module d'alimentation à l'arrière de l'imprimante.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Insérez le filament dans le module ; il sera chargé automatiquement.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the left-hand side of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Pull the release are as indicated in the picture below and insert the filament into the feeder inlet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Attendez que l'extrudeur chauffe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Repérez le module d'alimentation sur le côté gauche de l'imprimante.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Tirez le levier comme sur l'image et insérez le filament dans l'entrée.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
