<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Der Drucker ist beschäftigt. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Netzwerkname und Passwort dürfen nur Buchstaben, Ziffern und Zeichen westeuropäischer Alphabete enthalten.</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           Von einem anderen Gerät belegt...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           Auftrag wird empfangen...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           Auftrag wird empfangen...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 konnte keine Verbindung mit %2 herstellen</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ Sie können sich im AP-Modus ohne vorhandenes WLAN mit diesem Gerät verbinden</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ Ihr Gerät wurde in den Gerätemodus versetzt

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- Ihr Gerät lässt sich schwer aktuell halten</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- In diesem Modus ist kein Internetzugang möglich</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Ihr Gerät wurde in den AP-Modus versetzt&lt;/p&gt;&lt;p&gt;- Solange Sie mit diesem Gerät verbunden sind, haben Sie keinen Internetzugang.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die WiFi Box jetzt &lt;span style=" font-weight:600;"&gt;NICHT&lt;/span&gt; ausschalten!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gleichzeitig mit der WiFi Box und dem Internet verbinden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>ANDERES NETZWERK</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>AP-Modus</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>Vor dem Umschalten bereithalten:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>DRUCKER UMBENENNEN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>NEUES NETZWERK VERBINDEN</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>Verbindung mit diesem Netzwerk nicht möglich</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>Ohne vorhandenes WLAN mit der WiFi Box verbinden
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Verbundenes Netzwerk (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>Verbundenes Druckermodell</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Verbinden ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>Verbindung mit Ihrem Gerät...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>Mit der Einrichtung fortfahren?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>DIREKT VERBINDEN (AP-MODUS)</translation>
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
        <translation>Geräte-IP</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>Netzwerkdaten eingeben</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Netzwerkname (SSID) eingeben</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Passwort eingeben...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>FW-Update</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>LOSLEGEN</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>Neuen Namen für Ihr Gerät eingeben</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>Name (SSID) Ihres WLANs</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>Passwort Ihres WLANs</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>Allerdings...</translation>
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
        <translation>IP-Typ</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>Im Gerätemodus können Sie:</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>Die Firmware der WiFi Box lässt sich schwer aktuell halten</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>Die Firmware der WiFi Box lässt sich schwer aktuell halten</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>Firmware der WiFi Box aktuell halten</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>Netzwerke werden gesucht ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>Verbindung während der Einrichtung verloren</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>AUFTRÄGE</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>SPÄTER</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>NEIN, MEIN NETZWERK NUTZEN</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>Netzwerkanschluss</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>Netzwerkstatus</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Netzwerkmodus</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>Ein neues Update ist verfügbar</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>Nächster Auftrag</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>Kein Auftrag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>Bitte Passwort prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>Drucker-S/N</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>IN AP-MODUS WECHSELN</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Einrichtung abgeschlossen</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Erweiterte Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>ERNEUT VERSUCHEN</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>Beim Verbinden mit Ihrem Gerät ist ein Problem aufgetreten. Das Gerät muss in der Nähe und eingeschaltet sein.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>JETZT AKTUALISIEREN</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>USB-Verbindung</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>Aktualisieren Sie jetzt Ihre WiFi Box für mehr Leistung und Stabilität</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>WiFi Box wird aktualisiert...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 konnte keine Verbindung mit QRTWLAN herstellen</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>IP der WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>IP-Adresse der WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>Modell der WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>Name der WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>SSID der WiFi Box</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>WLAN-MAC-Adresse 2.5GHz</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>JA, AP-MODUS NUTZEN</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>Sie verbinden sich gleich im AP-Modus mit diesem Gerät. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>Sie nutzen die WiFi Box gleich im AP-Modus. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>Sie können die WiFi Box im AP-Modus ohne vorhandenes WLAN nutzen</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>Während der Verbindung mit der WiFi Box ist kein Internetzugang möglich</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>Während der Verbindung mit der WiFi Box im AP-Modus ist kein Internetzugang möglich</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>Sie können Ihre WiFi Box jetzt weiter nutzen</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>Ihre WiFi Box wurde aktualisiert!</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>Der PC verbindet sich mit %1... %2 s</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>Das WLAN des PCs kann nicht genutzt werden: Das Kommandozeilenwerkzeug nmcli von NetworkManager (Debian-Paket network-manager) ist nicht installiert.</translation>
    </message>
</context>
</TS>
