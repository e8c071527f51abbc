<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La stampante è occupata. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Seleziona una rete</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Seleziona una rete</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Seleziona un dispositivo</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           Occupato da un altro dispositivo...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           Ricezione del lavoro...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           Ricezione del lavoro...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 non è riuscito a connettersi a %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 trovato</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ Puoi connetterti a questo dispositivo in modalità AP senza una rete wireless esistente</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ Il dispositivo è stato impostato in modalità Dispositivo

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- È difficile mantenere aggiornato il dispositivo</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- In questa modalità non puoi accedere a Internet</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Il dispositivo è stato impostato in modalità AP&lt;/p&gt;&lt;p&gt;- Quando sei connesso a questo dispositivo, non puoi accedere a Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;NON&lt;/span&gt; spegnere ora il WiFi Box!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connettiti al WiFi Box e a Internet contemporaneamente&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>ALTRA RETE</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>Modalità AP</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TORNA</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>Prima di passare, assicurati di avere:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>RINOMINA STAMPANTE</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONNETTI</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>CONNETTI A NUOVA RETE</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUA</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>Impossibile connettersi a questa rete</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>Connettiti al WiFi Box senza una rete wireless esistente
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Rete connessa (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>Modello stampante connessa</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Connessione ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>Connessione al dispositivo...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>Continuare la configurazione?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>CONNESSIONE DIRETTA (MODO AP)</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP dispositivo</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stato dispositivo</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>Inserisci i dati della rete</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Inserisci il nome della rete (SSID)</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Inserisci la password...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>Agg. firmware</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>INIZIA</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>Assegna un nuovo nome al dispositivo</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>Il nome (SSID) della tua rete wireless</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>La password della tua rete wireless</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>Tuttavia...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Tipo IP</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>In modalità Dispositivo puoi:</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>È difficile mantenere aggiornato il firmware del WiFi Box</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>È difficile mantenere aggiornato il firmware del WiFi Box</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>Mantenere aggiornato il firmware del WiFi Box</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>Ricerca reti ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>Connessione persa durante la configurazione</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>GESTISCI LAVORI</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>PIÙ TARDI</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>NO, USA LA MIA RETE</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>Porta di rete</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>Stato rete</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Modalità di rete</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>È disponibile un nuovo aggiornamento</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>Prossimo lavoro</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>Nessun lavoro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>Controlla la password e riprova.</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>N/S stampante</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>INDIETRO</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>PASSA A MODALITÀ AP</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Configurazione completata</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostra impostazioni avanzate</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Ora di sistema</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>RIPROVA</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Il nome della rete e la password possono contenere solo lettere, cifre e segni degli alfabeti dell'Europa occidentale.</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>Si è verificato un problema durante la connessione al dispositivo. Assicurati che il dispositivo sia vicino e alimentato.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>AGGIORNA ORA</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>Connessione USB</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>Aggiorna ora il WiFi Box per prestazioni e stabilità migliori</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>Aggiornamento del WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 non è riuscito a connettersi a QRTWLAN</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>IP WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>Indirizzo IP del WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>Modello WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>Nome WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>SSID WiFi Box</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Indirizzo MAC wireless 2.5GHz</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>SÌ, USA LA MODALITÀ AP</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>Stai per connetterti a questo dispositivo in modalità AP. Sei sicuro?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>Stai per usare il WiFi Box in modalità AP. Sei sicuro?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>Puoi usare il WiFi Box in modalità AP senza una rete wireless esistente</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>Non puoi accedere a Internet mentre sei connesso al WiFi Box</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>Non puoi accedere a Internet mentre sei connesso al WiFi Box in modalità AP</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>Ora puoi continuare a usare il WiFi Box</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>Il WiFi Box è stato aggiornato!</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>Il PC si sta collegando a %1... %2 s</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>Il Wi-Fi del PC non può essere usato: lo strumento a riga di comando nmcli di NetworkManager (pacchetto Debian network-manager) non è installato.</translation>
    </message>
</context>
</TS>
