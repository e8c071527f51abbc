<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La impresora está ocupada. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Seleccione una red</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Seleccione una red</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Seleccione un dispositivo</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>El nombre de la red y la contraseña solo pueden contener letras, cifras y signos de los alfabetos de Europa occidental.</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           Ocupado por otro dispositivo...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           Recibiendo tarea...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           Recibiendo tarea...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 no pudo conectarse a %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 encontrado</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ Puede conectarse a este dispositivo en modo AP sin una red inalámbrica existente</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ Su dispositivo se ha configurado en modo Dispositivo

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- Es difícil mantener su dispositivo actualizado</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- No puede acceder a Internet en este modo</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Su dispositivo se ha configurado en modo AP&lt;/p&gt;&lt;p&gt;- Mientras esté conectado a este dispositivo, no podrá acceder a Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡&lt;span style=" font-weight:600;"&gt;NO&lt;/span&gt; apague el WiFi Box ahora!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conectarse al WiFi Box y a Internet a la vez&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>OTRA RED</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>Modo AP</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>Antes de cambiar, tenga a mano:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>RENOMBRAR IMPRESORA</translation>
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
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>No se puede conectar a esta red</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>Conectarse al WiFi Box sin una red inalámbrica existente
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Red conectada (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>Modelo de impresora conectada</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>Conectando con su dispositivo...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>¿Continuar con la configuración?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>CONEXIÓN DIRECTA (MODO AP)</translation>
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
        <translation>IP del dispositivo</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Estado del dispositivo</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>Introduzca los datos de la red</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Introduzca el nombre de red (SSID)</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Introduzca la contraseña...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>Act. firmware</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>EMPEZAR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>Asigne un nuevo nombre a su dispositivo</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>El nombre (SSID) de su red inalámbrica</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>La contraseña de su red inalámbrica</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>Sin embargo...</translation>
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
        <translation>Tipo de IP</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>En modo Dispositivo, puede:</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>Es difícil mantener actualizado el firmware del WiFi Box</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>Es difícil mantener actualizado el firmware del WiFi Box</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>Mantener actualizado el firmware del WiFi Box</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>Buscando redes ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>Se perdió la conexión durante la configuración</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>GESTIONAR TAREAS</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>MÁS TARDE</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>NO, USAR MI RED</translation>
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
        <source>New update is available now</source>
        <translation>Hay una nueva actualización disponible</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>Siguiente tarea</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>Sin tareas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>Compruebe su contraseña e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>N/S de impresora</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>CAMBIAR A MODO AP</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Configuración completada</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostrar configuración avanzada</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Hora del sistema</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>Hubo un problema al conectar con su dispositivo. Asegúrese de que el dispositivo esté cerca y conectado a la corriente.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>ACTUALIZAR AHORA</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>Conexión USB</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>Actualice ahora su WiFi Box para mejorar el rendimiento y la estabilidad</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>Actualizando el WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 no pudo conectarse a QRTWLAN</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>IP del WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>Dirección IP del WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>Modelo del WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>Nombre del WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>SSID del WiFi Box</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Dirección MAC inalámbrica 2.5GHz</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>SÍ, USAR EL MODO AP</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>Está a punto de conectarse a este dispositivo en modo AP. ¿Está seguro?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>Está a punto de usar el WiFi Box en modo AP. ¿Está seguro?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>Puede usar el WiFi Box en modo AP sin una red inalámbrica existente</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>No puede acceder a Internet mientras esté conectado al WiFi Box</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>No puede acceder a Internet mientras esté conectado al WiFi Box en modo AP</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>Ya puede seguir usando su WiFi Box</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>¡Su WiFi Box se ha actualizado!</translation>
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
