<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>Druckwarteschlange</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>Filamentverbrauch</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Druckzeit</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>VERWALTEN</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>NEU LADEN</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LEEREN</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB frei</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>Bilddateien (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>Inkompatibel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Druckzeit</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nach oben</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>Der Extruder heizt auf. Bitte die Extruderdüse nicht berühren.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>Halten Sie den Reinigungsdraht mit der Zange und führen Sie ihn vorsichtig durch die Düsenöffnung.
Aus Sicherheitsgründen kühlt die Düse nach 5 Minuten ab.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>Restzeit:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>WIEDERHOLEN</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>Der Drucker hat die Anfrage nicht bestätigt. Bitte prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Düsendurchmesser</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Gesamtdruckzeit</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Düsentyp</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>Lasergravierer</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extruder 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extruder 2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>Druckmaterial</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>Restmaterial</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>So verbessern Sie die Druckqualität</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Weitere 3D-Modelle online finden</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>ONLINE-GALERIE</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>DRUCKTIPPS</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>Wie geht es weiter?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Entnehmen Sie den Druck und drücken Sie dann die entsprechende Taste am Drucker.</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>Die Adresse der Support-Website ist nicht festgelegt.</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>Die Adresse der Galerie ist nicht festgelegt.</translation>
    </message>
</context>
</TS>
