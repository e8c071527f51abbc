<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Actualizando el firmware de la impresora</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>Seleccionar archivo .bin</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REPETIR</translation>
    </message>
    <message>
        <source>What&apos;s New with</source>
        <translation>Novedades de</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Corregido un fallo del motor al imprimir objetos muy grandes&lt;/p&gt;&lt;p&gt;2. Ajustes de temperatura para detalles pequeños&lt;/p&gt;&lt;p&gt;3. Corregida la estimación mostrada para objetos de menos de 5 mm³&lt;/p&gt;&lt;p&gt;4. Mejor estabilidad general&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>Para garantizar un rendimiento óptimo, su impresora se actualizará ahora.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;NO&lt;/span&gt; apague la impresora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>El firmware ya está actualizado.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pulse &lt;span style=&quot; font-weight:600;&quot;&gt;REPETIR&lt;/span&gt; para volver a descargar el archivo de actualización. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Error al actualizar el firmware...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Actualización de firmware&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conecte la impresora por &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>Descargando el archivo de actualización…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>Este programa no incluye la imagen de firmware para esta impresora. Pulse ACTUALIZAR para elegir un archivo de imagen del fabricante de la impresora, o CANCELAR para conservar el firmware actual.</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>Pulse INICIAR para comenzar la calibración.</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>El extrusor se está moviendo. Espere, por favor.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pulse &lt;span style= font-weight:600;&gt; SIGUIENTE&lt;/span&gt; para continuar la calibración.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>Calibración en curso. Este proceso puede tardar hasta 5 minutos.</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Calibración completada. Pulse el botón B del módulo extrusor para retraer el módulo de detección.</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Error de calibración. Pulse el botón B del módulo extrusor para retraer el módulo de detección.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pulse &lt;span style= font-weight:600;&gt; FINALIZAR&lt;/span&gt; para terminar la calibración.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>Comprobando la nivelación de la cama; este proceso puede tardar hasta 5 minutos.</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>Su impresora está bien nivelada y lista para la próxima impresión.</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>¿Y ahora qué?</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>La cama no está bien nivelada; esto puede afectar a la calidad de impresión.</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>Error de calibración. Los pasos indican 0,0,0, pero la nivelación de la cama sigue fallando. Póngase en contacto con el servicio de atención al cliente.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pulse&lt;span style= font-weight:600;&gt; RESOLVER PROBLEMAS&lt;/span&gt; para obtener más ayuda.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cuando termine, pulse&lt;span style= font-weight:600;&gt; CONTINUAR&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>No se ha configurado la dirección del sitio de asistencia.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINALIZAR</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>RESOLVER PROBLEMAS</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>AJUSTAR</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>Pulse INICIAR para comenzar la calibración.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Activar el módulo de detección&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Pulse el botón A del módulo de boquilla&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>PASOS</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>Gire cada rueda el número de pasos indicado.
Nota: 1 vuelta completa (360°) = 4 pasos</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>Valores de calibración</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Tipo de impresora</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Tiempo total de impresión</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>IP Wi-Fi de la impresora</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>Dirección MAC Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>Intensidad de señal Wi-Fi</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>IP Ethernet de la impresora</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>Dirección MAC Ethernet</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>Versión WLAN</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>FINISH</source>
        <translation>FINALIZAR</translation>
    </message>
    <message>
        <source>(Need to go home first.)</source>
        <translation>(Primero hay que ir al origen.)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>Ir al origen</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>Autonivelación</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PREDETERMINADO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PREDETERMINADO</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
</TS>
