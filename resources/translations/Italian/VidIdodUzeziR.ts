<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>Lavoro completato</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>Tempo rimanente (stimato):</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Dettagli errore</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>Torna al pannello</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>Il lavoro verrà annullato se in pausa per più di 3 minuti.</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>Pulisci ugello</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>Carica filamento</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>Scarica filamento</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Modalità jog</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Offset Z</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Estrusore</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>RISOLUZIONE PROBLEMI</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>Piano riscaldato</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Estrusore1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>Filamento1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Estrusore2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>Filamento2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Coda di stampa</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>La stampante è offline. E adesso?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>Assicurarsi che la stampante sia accesa e collegata a un computer.</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>Perché la stampante è offline?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Rimuovere l'oggetto e premere il pulsante della stampante.</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>"E adesso?"</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Scopri come migliorare la qualità di stampa.</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>ALTRI CONSIGLI</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>GALLERIA ONLINE</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Trova altri modelli 3D online.</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>È stato rilevato un errore della stampante. Riavviare VOZazaro e la stampante prima di continuare.</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>Problemi ancora?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>AIUTO</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>Ancora non risolto?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>CONTATTACI</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>Assistenza clienti:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Codice errore:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>Aggiungi WiFi Box (modalità AP)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>Nessuna stampante collegata</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Pronta...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>Raffreddamento completato</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>Avvio della stampa</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>Stampa finita</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>Completato...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>Stampa annullata</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupata</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>Qualcosa non va...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Aggiornamento firmware...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>La stampante ha riscontrato un errore sconosciuto (ad esempio una breve disconnessione USB); riavviarla prima del prossimo lavoro.</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Rilevamento...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>Sei connesso alla WiFi Box, ma non è collegata a una stampante. Verifica che la WiFi Box sia collegata via USB alla stampante.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La stampante è occupata. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>La stampante non ha confermato la richiesta. Controllare la stampante e riprovare.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>L'indirizzo della galleria non è impostato.</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>L'indirizzo del sito di assistenza non è impostato.</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/it/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/it/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>INDIETRO</translation>
    </message>
</context>
</TS>
