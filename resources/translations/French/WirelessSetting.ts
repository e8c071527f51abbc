<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>L'imprimante est occupée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Sélectionnez un réseau</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Sélectionnez un réseau</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Sélectionnez un appareil</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Le nom du réseau et le mot de passe ne peuvent contenir que des lettres, chiffres et signes des alphabets d'Europe occidentale.</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           Occupé par un autre appareil...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           Réception de la tâche...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           Réception de la tâche...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 n'a pas pu se connecter à %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 trouvé</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ Vous pouvez vous connecter à cet appareil en mode AP sans réseau sans fil existant</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ Votre appareil est passé en mode Appareil

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- Il est difficile de maintenir votre appareil à jour</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- Vous ne pouvez pas accéder à Internet dans ce mode</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Votre appareil est passé en mode AP&lt;/p&gt;&lt;p&gt;- Lorsque vous êtes connecté à cet appareil, vous ne pouvez pas accéder à Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;N'ÉTEIGNEZ PAS&lt;/span&gt; le WiFi Box maintenant !&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se connecter au WiFi Box et à Internet en même temps&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>AUTRE RÉSEAU</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>Mode AP</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>Avant de basculer, munissez-vous :</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>RENOMMER L'IMPRIMANTE</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONNECTER</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>CONNECTER UN AUTRE RÉSEAU</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUER</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>Impossible de se connecter à ce réseau</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>Se connecter au WiFi Box sans réseau sans fil existant
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Réseau connecté (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>Modèle d'imprimante connectée</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Connexion ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>Connexion à votre appareil...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>Poursuivre la configuration ?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>CONNEXION DIRECTE (MODE AP)</translation>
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
        <translation>IP de l'appareil</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>État de l'appareil</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>Saisissez les informations réseau</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Saisissez le nom du réseau (SSID)</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Saisissez le mot de passe...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>MAJ firmware</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>COMMENCER</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>Donnez un nouveau nom à votre appareil</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>Du nom (SSID) de votre réseau sans fil</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>Du mot de passe de votre réseau sans fil</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>Cependant...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFOS</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Type d'IP</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>En mode Appareil, vous pouvez :</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>Il est difficile de maintenir le firmware du WiFi Box à jour</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>Il est difficile de maintenir le firmware du WiFi Box à jour</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>Maintenir le firmware du WiFi Box à jour</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>Recherche de réseaux ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>Connexion perdue pendant la configuration</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>GÉRER LES TÂCHES</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>PLUS TARD</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>NON, UTILISER MON RÉSEAU</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>Port réseau</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>État du réseau</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Masque réseau</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Mode réseau</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>Une nouvelle mise à jour est disponible</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>Tâche suivante</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>Aucune tâche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>Vérifiez votre mot de passe et réessayez.</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nom de l'imprimante</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>N/S de l'imprimante</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nom de l'imprimante</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>PASSER EN MODE AP</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Configuration terminée</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Afficher les paramètres avancés</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Heure système</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>RÉESSAYER</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>Un problème est survenu lors de la connexion à votre appareil. Vérifiez que l'appareil est à proximité et sous tension.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALISER</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>METTRE À JOUR</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>Connexion USB</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>Mettez à jour votre WiFi Box pour gagner en performances et en stabilité</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>Mise à jour du WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>En service depuis</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 n'a pas pu se connecter à QRTWLAN</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>IP du WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>Adresse IP du WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>Modèle du WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>Nom du WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>SSID du WiFi Box</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Adresse MAC sans fil 2.5GHz</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>OUI, UTILISER LE MODE AP</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>Vous allez vous connecter à cet appareil en mode AP. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>Vous allez utiliser le WiFi Box en mode AP. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>Vous pouvez utiliser le WiFi Box en mode AP sans réseau sans fil existant</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>Vous ne pouvez pas accéder à Internet lorsque vous êtes connecté au WiFi Box</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>Vous ne pouvez pas accéder à Internet lorsque vous êtes connecté au WiFi Box en mode AP</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>Vous pouvez continuer à utiliser votre WiFi Box</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>Votre WiFi Box a été mis à jour !</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>Le PC se connecte à %1... %2 s</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>Le Wi-Fi du PC est inutilisable : l&apos;outil en ligne de commande nmcli de NetworkManager (paquet Debian network-manager) n&apos;est pas installé.</translation>
    </message>
</context>
</TS>
