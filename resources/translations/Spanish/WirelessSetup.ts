<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La impresora está ocupada. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           Buscando red...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> Esperando. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Intentando conectar...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>OTRA RED</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>Modo AP</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>Intentando conectar...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONECTAR</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>CONECTAR A UNA RED NUEVA</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Red conectada (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>DESCONECTAR</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Estado del dispositivo</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Introduzca el nombre de red (SSID)</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>Introduzca el nombre de red (SSID)...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Introduzca la contraseña...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Tipo de IP</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>Buscando red...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>Asigne aquí un nombre a la impresora</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>Puerto de red</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>Estado de la red</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Modo de red</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>IP de la impresora</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modelo de impresora</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>Buscar y seleccionar</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Seleccione una red</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Configuración completada</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Iniciar Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>Detener conexión inalámbrica / Cambiar ajustes</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>El nombre de la red y la contraseña solo pueden contener letras, cifras y signos de los alfabetos de Europa occidental.</translation>
    </message>
    <message>
        <source>This setting did not work.</source>
        <translation>Esta configuración no funcionó.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>Ajustes de WiFi</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>El WiFi está desactivado</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Dirección MAC inalámbrica 2.5GHz</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  Su impresora usará WiFi a partir de ahora
• Ya puede desconectar el cable USB de forma segura</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• ¡NO apague el WiFi Box ahora!</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>El PC se está conectando a %1... %2 s</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>No se puede usar el Wi-Fi del PC: la herramienta de línea de órdenes nmcli de NetworkManager (paquete de Debian network-manager) no está instalada.</translation>
    </message>
</context>
</TS>
