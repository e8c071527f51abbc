<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Aggiornamento del firmware della stampante</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>Seleziona un file .bin</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versione attuale</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>AGGIORNA ORA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>RIPROVA</translation>
    </message>
    <message>
        <source>What&apos;s New with</source>
        <translation>Novità di</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Corretto un difetto del motore nella stampa di oggetti molto grandi&lt;/p&gt;&lt;p&gt;2. Regolate le impostazioni di temperatura per i piccoli dettagli&lt;/p&gt;&lt;p&gt;3. Corretta la stima visualizzata per oggetti più piccoli di 5 mm³&lt;/p&gt;&lt;p&gt;4. Migliorata la stabilità generale&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>Per garantire prestazioni di stampa ottimali, la stampante verrà aggiornata ora.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;NON&lt;/span&gt; spegnere la stampante.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>Il firmware è già aggiornato.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Premi &lt;span style=&quot; font-weight:600;&quot;&gt;RIPROVA&lt;/span&gt; per scaricare di nuovo il file di aggiornamento. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aggiornamento del firmware non riuscito...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aggiornamento firmware&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Collega la stampante tramite &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>Download del file di aggiornamento…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>Questo programma non include l&apos;immagine del firmware per questa stampante. Premi AGGIORNA ORA per scegliere un file immagine del produttore della stampante, oppure ANNULLA per mantenere il firmware attuale.</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>INDIETRO</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>Premi AVVIA per iniziare la calibrazione.</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>L&apos;estrusore si sta muovendo. Attendi.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Premi &lt;span style= font-weight:600;&gt; AVANTI&lt;/span&gt; per continuare la calibrazione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>Calibrazione in corso. Questa operazione può richiedere fino a 5 minuti.</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Calibrazione completata. Premi il pulsante B sul modulo estrusore per ritrarre il modulo di rilevamento.</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Calibrazione non riuscita. Premi il pulsante B sul modulo estrusore per ritrarre il modulo di rilevamento.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Premi &lt;span style= font-weight:600;&gt; FINE&lt;/span&gt; per terminare la calibrazione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>Controllo del livellamento del piano, può richiedere fino a 5 minuti.</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>La stampante è livellata correttamente e pronta per la prossima stampa.</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>E ora?</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>Il piano di stampa non è livellato correttamente e ciò può compromettere la qualità di stampa.</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>Errore di calibrazione. I passi indicano 0,0,0, ma il livellamento del piano presenta ancora un problema. Contatta l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Premi&lt;span style= font-weight:600;&gt; RISOLUZIONE PROBLEMI&lt;/span&gt; per ulteriore aiuto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al termine, premi&lt;span style= font-weight:600;&gt; CONTINUA&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>L&apos;indirizzo del sito di assistenza non è impostato.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINE</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>RISOLUZIONE PROBLEMI</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>REGOLA ORA</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUA</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>Premi AVVIA per iniziare la calibrazione.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Attiva il modulo di rilevamento&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Premi il pulsante A sul modulo ugello&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>PASSI</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>Ruota ogni manopola del numero di passi indicato.
Nota: 1 giro completo (360°) = 4 passi</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>Valori di calibrazione</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Tipo di stampante</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Tempo di stampa totale</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>Ultimo utilizzo</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Tipo di connessione</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>IP Wi-Fi stampante</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>Indirizzo MAC Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>Potenza segnale Wi-Fi</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>IP Ethernet stampante</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>Indirizzo MAC Ethernet</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>Versione WLAN</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>FINISH</source>
        <translation>FINE</translation>
    </message>
    <message>
        <source>(Need to go home first.)</source>
        <translation>(Prima esegui l&apos;homing.)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>Homing assi</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>Livellamento auto</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PREDEFINITO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>ACCETTA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PREDEFINITO</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
</TS>
