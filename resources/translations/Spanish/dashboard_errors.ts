<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>Teléfono de atención al cliente：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Web de atención al cliente：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>Error de calentamiento.
Apague la impresora y póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>Error de calentamiento.
Apague la impresora y póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>Error de calentamiento.
Apague la impresora y póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>Error de calentamiento.
Apague la impresora y póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>Error de calentamiento.
Apague la impresora y póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>Error de calentamiento.
Apague la impresora y póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>Error del cartucho 1
Retire el cartucho y vuelva a instalarlo.
Si el error continúa, póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>Error del cartucho 2
Retire el cartucho y vuelva a instalarlo.
Si el error continúa, póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>Error del cartucho 1
Retire el cartucho y vuelva a instalarlo.
Si el error continúa, póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>Error del cartucho 2
Retire el cartucho y vuelva a instalarlo.
Si el error continúa, póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>No se encuentra el cartucho 1. Instale uno.
CÓDIGO DE ERROR: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>No se encuentra el cartucho 2. Instale uno.
CÓDIGO DE ERROR: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>No queda filamento en el cartucho 1. Sustituya el cartucho 1 antes de imprimir.
CÓDIGO DE ERROR: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>No queda filamento en el cartucho 2. Sustituya el cartucho 2 antes de imprimir.
CÓDIGO DE ERROR: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>Error del motor de la impresora (eje X)
Si el error continúa, póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>Error del motor de la impresora (eje Y)
Si el error continúa, póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>Error del motor de la impresora (eje Z)
Si el error continúa, póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>Error de memoria. Póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>La tapa superior de la impresora está abierta. Ciérrela.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>La puerta frontal de la impresora está abierta. Ciérrela.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>No se puede leer/escribir la memoria flash.
CÓDIGO DE ERROR: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>No se puede leer/escribir la memoria del extrusor.
CÓDIGO DE ERROR: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>Módulo extrusor incompatible
Apague la impresora, instale un módulo extrusor compatible y vuelva a encenderla.
Si el error continúa, póngase en contacto con el servicio técnico.
Código de error: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>Error de la impresora.
CÓDIGO DE ERROR: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>Error al actualizar el firmware.
Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>¡Filamento atascado! Revise el extrusor 1 y limpie la boquilla.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>¡Filamento atascado! Revise el extrusor 2 y limpie la boquilla.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>Error de almacenamiento.
Apague la impresora y póngase en contacto con el servicio técnico.
CÓDIGO DE ERROR: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>El cartucho 1 no está bien instalado.
Vuelva a instalar el cartucho 1 en la impresora (&quot;Unload Filament&quot; y luego &quot;Load Filament&quot;).
Si el error continúa, póngase en contacto con el servicio técnico.</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>El cartucho 2 no está bien instalado.
Vuelva a instalar el cartucho 2 en la impresora (&quot;Unload Filament&quot; y luego &quot;Load Filament&quot;).
Si el error continúa, póngase en contacto con el servicio técnico.</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>El archivo se puede imprimir en:</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>Error de memoria; cancele el trabajo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>No se encuentra la tarjeta SD; se ha cancelado la impresión.
Inserte la tarjeta SD incluida con la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>El cartucho 1 se está agotando; sustitúyalo por uno nuevo si es posible.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>El cartucho 2 se está agotando; sustitúyalo por uno nuevo si es posible.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>El cartucho 1 no es válido o está dañado. Sustituya el cartucho 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>El cartucho 2 no es válido o está dañado. Sustituya el cartucho 2.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>Al cartucho 1 le queda poco filamento.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>Al cartucho 2 le queda poco filamento.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>No queda filamento en el cartucho 1. Sustituya el cartucho 1 de inmediato.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>No queda filamento en el cartucho 2. Sustituya el cartucho 2 de inmediato.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>Se ha detectado un error en la WiFi Box. Reinicie VOZazaro y la WiFi Box antes de continuar.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>Tiempo de calentamiento del ventilador agotado.
CÓDIGO DE ERROR: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>Temperatura de calentamiento del ventilador anómala.
CÓDIGO DE ERROR: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>Actualizando el firmware de la impresora.
¡No apague la impresora ahora!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>CONSULTE LA GUÍA DEL USUARIO &amp; www.vozazaro.example para el problema 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>Escaneo en curso; inténtelo de nuevo cuando termine la tarea actual.</translation>
    </message>
</context>
</TS>
