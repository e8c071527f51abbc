<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>Auftrag abgeschlossen</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>Restzeit (geschätzt):</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Fehlerdetails</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>Zurück zum Dashboard</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>Der Auftrag wird abgebrochen, wenn er länger als 3 Minuten pausiert.</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>Düse reinigen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>Filament laden</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>Filament entladen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Tippbetrieb</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Z-Versatz</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>FEHLERSUCHE</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>Heizbett</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extruder1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>Filament1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extruder2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Bauraum</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>Filament2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Druckwarteschlange</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>Ihr Drucker ist offline. Was nun?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>Stellen Sie sicher, dass der Drucker eingeschaltet und mit einem Computer verbunden ist.</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>Warum ist mein Drucker offline?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Entnehmen Sie das Objekt und drücken Sie jetzt die Taste am Drucker.</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>"Wie geht es weiter?"</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Erfahren Sie, wie Sie die Druckqualität verbessern.</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>WEITERE TIPPS</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>ONLINE-GALERIE</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Finden Sie weitere 3D-Modelle online.</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>Am Drucker wurde ein Fehler erkannt. Starten Sie VOZazaro und den Drucker neu, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>Immer noch Probleme?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>Immer noch nicht behoben?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>KONTAKT</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>Kundendienst:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Fehlercode:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>WiFi Box hinzufügen (AP-Modus)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>Kein Drucker verbunden</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Bereit...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizt auf</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>Drucker kühlt ab</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>Abkühlung beendet</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>Druck wird gestartet</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>Druck beendet</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>Fertig...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>Druck abgebrochen</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>Etwas stimmt nicht...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Firmware wird aktualisiert...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>Der Drucker hatte einen unbekannten Fehler (z. B. kurz getrennte USB-Verbindung); starten Sie ihn vor dem nächsten Auftrag neu.</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Wird erkannt...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>Sie sind mit der WiFi Box verbunden, aber sie ist mit keinem Drucker verbunden. Prüfen Sie die USB-Verbindung zwischen WiFi Box und Drucker.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Der Drucker ist beschäftigt. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>Der Drucker hat die Anforderung nicht bestätigt. Prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>Die Adresse der Galerie ist nicht eingestellt.</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>Die Adresse der Support-Seite ist nicht eingestellt.</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/de/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/de/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
</TS>
