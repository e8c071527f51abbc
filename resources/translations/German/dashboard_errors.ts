<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>Kundendienst-Hotline：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Kundendienst-Website：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>Heizfehler.
Bitte schalten Sie den Drucker aus und wenden Sie sich an den Kundendienst.
FEHLERCODE: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>Heizfehler.
Bitte schalten Sie den Drucker aus und wenden Sie sich an den Kundendienst.
FEHLERCODE: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>Heizfehler.
Bitte schalten Sie den Drucker aus und wenden Sie sich an den Kundendienst.
FEHLERCODE: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>Heizfehler.
Bitte schalten Sie den Drucker aus und wenden Sie sich an den Kundendienst.
FEHLERCODE: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>Heizfehler.
Bitte schalten Sie den Drucker aus und wenden Sie sich an den Kundendienst.
FEHLERCODE: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>Heizfehler.
Bitte schalten Sie den Drucker aus und wenden Sie sich an den Kundendienst.
FEHLERCODE: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>Fehler an Kartusche 1
Bitte nehmen Sie die Kartusche heraus und setzen Sie sie erneut ein.
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.
FEHLERCODE: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>Fehler an Kartusche 2
Bitte nehmen Sie die Kartusche heraus und setzen Sie sie erneut ein.
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.
FEHLERCODE: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>Fehler an Kartusche 1
Bitte nehmen Sie die Kartusche heraus und setzen Sie sie erneut ein.
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.
FEHLERCODE: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>Fehler an Kartusche 2
Bitte nehmen Sie die Kartusche heraus und setzen Sie sie erneut ein.
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.
FEHLERCODE: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Kartusche 1 wurde nicht gefunden. Bitte setzen Sie eine ein.
FEHLERCODE: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Kartusche 2 wurde nicht gefunden. Bitte setzen Sie eine ein.
FEHLERCODE: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>In Kartusche 1 ist kein Filament mehr. Bitte ersetzen Sie Kartusche 1 vor dem Drucken.
FEHLERCODE: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>In Kartusche 2 ist kein Filament mehr. Bitte ersetzen Sie Kartusche 2 vor dem Drucken.
FEHLERCODE: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>Druckermotorfehler (X-Achse)
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.
FEHLERCODE: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>Druckermotorfehler (Y-Achse)
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.
FEHLERCODE: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>Druckermotorfehler (Z-Achse)
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.
FEHLERCODE: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>Speicherfehler. Bitte wenden Sie sich an den Kundendienst.
FEHLERCODE: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>Obere Druckerklappe ist offen. Bitte schließen Sie die obere Klappe.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>Vordere Druckertür ist offen. Bitte schließen Sie die vordere Tür.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>Der Flash-Speicher kann nicht gelesen/beschrieben werden.
FEHLERCODE: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>Der Speicher im Extruder kann nicht gelesen/beschrieben werden.
FEHLERCODE: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>Inkompatibles Extrudermodul
Schalten Sie den Drucker aus, setzen Sie ein kompatibles Extrudermodul ein und starten Sie den Drucker neu.
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.
Fehlercode: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>Druckerfehler.
FEHLERCODE: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>Fehler beim Firmware-Update.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>Filamentstau! Bitte prüfen Sie Extruder 1 und reinigen Sie die Düse.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>Filamentstau! Bitte prüfen Sie Extruder 2 und reinigen Sie die Düse.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>Speicherfehler.
Bitte schalten Sie den Drucker aus und wenden Sie sich an den Kundendienst.
FEHLERCODE: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>Kartusche 1 ist nicht richtig eingesetzt.
Bitte setzen Sie Kartusche 1 am Drucker neu ein (&quot;Unload Filament&quot;, dann &quot;Load Filament&quot;).
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>Kartusche 2 ist nicht richtig eingesetzt.
Bitte setzen Sie Kartusche 2 am Drucker neu ein (&quot;Unload Filament&quot;, dann &quot;Load Filament&quot;).
Besteht der Fehler weiter, wenden Sie sich an den Kundendienst.</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>Die Datei kann gedruckt werden von:</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>Speicherfehler. Bitte brechen Sie den Auftrag ab und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>Keine SD-Karte gefunden; der Druckauftrag wurde abgebrochen.
Bitte setzen Sie die mit dem Drucker gelieferte SD-Karte ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>Kartusche 1 ist fast leer. Bitte ersetzen Sie sie nach Möglichkeit durch eine neue.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>Kartusche 2 ist fast leer. Bitte ersetzen Sie sie nach Möglichkeit durch eine neue.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>Kartusche 1 ist ungültig oder beschädigt. Bitte ersetzen Sie Kartusche 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>Kartusche 2 ist ungültig oder beschädigt. Bitte ersetzen Sie Kartusche 2.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>Kartusche 1 hat wenig Filament.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>Kartusche 2 hat wenig Filament.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>In Kartusche 1 ist kein Filament mehr. Bitte ersetzen Sie Kartusche 1 sofort.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>In Kartusche 2 ist kein Filament mehr. Bitte ersetzen Sie Kartusche 2 sofort.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>Bei der WiFi Box ist ein Fehler aufgetreten. Bitte starten Sie VOZazaro und die WiFi Box neu, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>Zeitüberschreitung beim Lüfterheizen.
FEHLERCODE: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>Lüfterheiztemperatur außerhalb des Normalbereichs.
FEHLERCODE: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>Die Drucker-Firmware wird aktualisiert.
Schalten Sie den Drucker jetzt nicht aus!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>SIEHE BENUTZERHANDBUCH &amp; www.vozazaro.example zu Problem 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>Scan läuft. Bitte versuchen Sie es nach Abschluss des aktuellen Auftrags erneut.</translation>
    </message>
</context>
</TS>
