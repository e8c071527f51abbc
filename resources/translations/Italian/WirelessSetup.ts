<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La stampante è occupata. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           Ricerca della rete...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> Attendere. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tentativo di connessione...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>ALTRA RETE</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>Modalità AP</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>Tentativo di connessione...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TORNA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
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
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Rete connessa (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>DISCONNETTI</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stato dispositivo</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Inserisci il nome della rete (SSID)</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>Inserisci il nome della rete (SSID)...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Inserisci la password...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Tipo IP</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>Ricerca della rete...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>Assegna qui un nome alla stampante</translation>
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
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>IP stampante</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modello stampante</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>Cerca e seleziona</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Seleziona una rete</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Configurazione completata</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Avvia Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>Interrompi connessione wireless / Modifica impostazioni</translation>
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
        <source>This setting did not work.</source>
        <translation>Questa impostazione non ha funzionato.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>Impostazioni WiFi</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>Il WiFi è disattivato</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Indirizzo MAC wireless 2.5GHz</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  D'ora in poi la stampante userà il WiFi
• Ora puoi scollegare il cavo USB in sicurezza</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• NON spegnere ora il WiFi Box!</translation>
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
