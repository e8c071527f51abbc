<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>L'imprimante est occupée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           Recherche du réseau...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> Patientez. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tentative de connexion...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>AUTRE RÉSEAU</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>Mode AP</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>Tentative de connexion...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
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
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Réseau connecté (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>DÉCONNECTER</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>État de l'appareil</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Saisissez le nom du réseau (SSID)</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>Saisissez le nom du réseau (SSID)...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Saisissez le mot de passe...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFOS</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Type d'IP</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>Recherche du réseau...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>Nommez votre imprimante ici</translation>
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
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>IP de l'imprimante</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modèle d'imprimante</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nom de l'imprimante</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>Rechercher et choisir</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Sélectionnez un réseau</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Configuration terminée</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Activer le Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>Arrêter le sans-fil / Modifier les réglages</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>RÉESSAYER</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Le nom du réseau et le mot de passe ne peuvent contenir que des lettres, chiffres et signes des alphabets d'Europe occidentale.</translation>
    </message>
    <message>
        <source>This setting did not work.</source>
        <translation>Ce réglage n'a pas fonctionné.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>Paramètres WiFi</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>Le WiFi est désactivé</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Adresse MAC sans fil 2.5GHz</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  Votre imprimante utilisera désormais le WiFi
• Vous pouvez débrancher le câble USB en toute sécurité</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• N'ÉTEIGNEZ PAS le WiFi Box maintenant !</translation>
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
