<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>Trabajo completado</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>Tiempo restante (estimado):</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Detalles del error</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>Volver al panel</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>El trabajo se cancelará si se pausa más de 3 minutos.</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>Limpiar boquilla</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>Cargar filamento</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>Descargar filamento</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Desfase Z</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Inalámbrico</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusor</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>SOLUCIÓN DE PROBLEMAS</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>Cama caliente</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extrusor1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>Filamento1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extrusor2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>Filamento2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Cola de impresión</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>Su impresora está desconectada. ¿Y ahora qué?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>Asegúrese de que la impresora esté encendida y conectada a un ordenador.</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>¿Por qué mi impresora está desconectada?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Retire la pieza y pulse ahora el botón de la impresora.</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>"¿Y ahora?"</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Aprenda a mejorar la calidad de impresión.</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>MÁS CONSEJOS</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>GALERÍA EN LÍNEA</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Encuentre más modelos 3D en línea.</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>Se ha detectado un error en la impresora. Reinicie VOZazaro y la impresora antes de continuar.</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>¿Sigue teniendo problemas?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>¿Aún no puede solucionarlo?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>CONTÁCTENOS</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>Atención al cliente:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Código de error:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>Añadir WiFi Box (modo AP)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>Ninguna impresora conectada</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Lista...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Calentando</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>Enfriando impresora</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>Enfriamiento terminado</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>Iniciando la impresión</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>Impresión terminada</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>Completado...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>Impresión cancelada</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupada</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>Algo va mal...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Actualizando el firmware...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>La impresora sufrió un error desconocido (por ejemplo, el USB pudo desconectarse un momento); recomendamos reiniciarla antes de la siguiente tarea.</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Calculando</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Calibrando</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Detectando...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>Está conectado a la WiFi Box, pero esta no está conectada a una impresora. Compruebe que la WiFi Box esté conectada por USB a la impresora.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>La impresora está ocupada. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>La impresora no confirmó la solicitud. Revise la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>No se ha configurado la dirección de la galería.</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>No se ha configurado la dirección del sitio de soporte.</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/es/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/es/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
</context>
</TS>
