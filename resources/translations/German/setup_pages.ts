<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Drucker-Firmware wird aktualisiert</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>Firmware-Datei wählen</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRUCH</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ERNEUT</translation>
    </message>
    <message>
        <source>What&apos;s New with</source>
        <translation>Neu in</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Motorstörung beim Drucken sehr großer Objekte behoben&lt;/p&gt;&lt;p&gt;2. Temperatureinstellungen für kleine Details angepasst&lt;/p&gt;&lt;p&gt;3. Falsche Anzeige der geschätzten Druckzeit für Objekte unter 5 mm³ behoben&lt;/p&gt;&lt;p&gt;4. Allgemeine Stabilität verbessert&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>Für eine optimale Druckleistung wird Ihr Drucker jetzt aktualisiert.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schalten Sie Ihren Drucker &lt;span style=&quot; font-weight:600;&quot;&gt;NICHT&lt;/span&gt; aus.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>Die Firmware ist bereits aktuell.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drücken Sie &lt;span style=&quot; font-weight:600;&quot;&gt;ERNEUT&lt;/span&gt;, um die Update-Datei erneut herunterzuladen. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware-Update fehlgeschlagen...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware-Update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte verbinden Sie den Drucker über &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>Update-Datei wird heruntergeladen…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>Dieses Programm enthält das Firmware-Abbild für diesen Drucker nicht. Drücken Sie AKTUALISIEREN, um eine Abbilddatei des Druckerherstellers auszuwählen, oder ABBRUCH, um die aktuelle Firmware zu behalten.</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>Drücken Sie START, um die Kalibrierung zu beginnen.</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>Der Extruder bewegt sich. Bitte warten.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drücken Sie &lt;span style= font-weight:600;&gt; WEITER&lt;/span&gt;, um die Kalibrierung fortzusetzen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>Kalibrierung läuft. Dieser Vorgang kann bis zu 5 Minuten dauern.</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Kalibrierung abgeschlossen. Drücken Sie Taste B am Extrudermodul, um das Erkennungsmodul einzufahren.</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Kalibrierung fehlgeschlagen. Drücken Sie Taste B am Extrudermodul, um das Erkennungsmodul einzufahren.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drücken Sie &lt;span style= font-weight:600;&gt; FERTIG&lt;/span&gt;, um die Kalibrierung abzuschließen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>Die Ausrichtung des Druckbetts wird geprüft. Dieser Vorgang kann bis zu 5 Minuten dauern.</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>Ihr Drucker ist korrekt ausgerichtet und bereit für den nächsten Druck.</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>Wie geht es weiter?</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>Ihr Druckbett ist nicht richtig ausgerichtet. Das kann die Druckqualität beeinträchtigen.</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>Kalibrierfehler. Die Schritte lauten 0,0,0, aber das Druckbett ist weiterhin nicht richtig ausgerichtet. Bitte wenden Sie sich an den Kundendienst.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drücken Sie&lt;span style= font-weight:600;&gt; FEHLERBEHEBUNG&lt;/span&gt; für weitere Hilfe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn Sie fertig sind, drücken Sie&lt;span style= font-weight:600;&gt; FORTFAHREN&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>Die Adresse der Support-Website ist nicht festgelegt.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>FEHLERBEHEBUNG</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>JETZT EINSTELLEN</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTFAHREN</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>Drücken Sie START, um die Kalibrierung zu beginnen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Erkennungsmodul aktivieren&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Drücken Sie Taste A am Düsenmodul&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>SCHRITT</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>Drehen Sie jeden Knopf um die angezeigte Anzahl Schritte.
Hinweis: 1 volle Umdrehung (360°) = 4 Schritte</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>Kalibrierwerte</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Druckertyp</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Gesamtdruckzeit</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>Letzte Nutzung</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>WLAN-IP des Druckers</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>WLAN-MAC-Adresse</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>WLAN-Signalstärke</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>Ethernet-IP des Druckers</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>Ethernet-MAC-Adresse</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>WLAN-Version</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>FINISH</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>(Need to go home first.)</source>
        <translation>(Zuerst Referenzfahrt ausführen.)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>Achsen referenzieren</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>Auto-Nivellierung</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
</TS>
