<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Der Drucker ist beschäftigt. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           Netzwerk wird gesucht...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> Bitte warten. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verbindungsversuch...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>ANDERES NETZWERK</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>AP-Modus</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>Verbindungsversuch...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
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
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Verbundenes Netzwerk (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>TRENNEN</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Netzwerkname (SSID) eingeben</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>Netzwerkname (SSID) eingeben...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Passwort eingeben...</translation>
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
        <translation>IP-Typ</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>Netzwerk wird gesucht...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>Druckernamen hier eingeben</translation>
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
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>Drucker-IP</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Druckermodell</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>Suchen und auswählen</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Einrichtung abgeschlossen</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>WLAN starten</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>WLAN-Verbindung trennen / Einstellung ändern</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>ERNEUT VERSUCHEN</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Netzwerkname und Passwort dürfen nur Buchstaben, Ziffern und Zeichen westeuropäischer Alphabete enthalten.</translation>
    </message>
    <message>
        <source>This setting did not work.</source>
        <translation>Diese Einstellung hat nicht funktioniert.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>WLAN ist jetzt aus</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>WLAN-MAC-Adresse 2.5GHz</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  Ihr Drucker nutzt ab jetzt WLAN
• Das USB-Kabel kann jetzt sicher entfernt werden</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• Die WiFi Box jetzt NICHT ausschalten!</translation>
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
