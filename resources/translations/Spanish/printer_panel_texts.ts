<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>Cola de impresión</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>Siguiente en la cola</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>Uso de filamento</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Tiempo de impresión</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>GESTIONAR</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>VACIAR</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB libres</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>Archivos de imagen (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Tiempo de impresión</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Al principio</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>El extrusor se está calentando; no toque la boquilla.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>Sujete el alambre de limpieza con los alicates y páselo con cuidado por el orificio de la boquilla.
Por seguridad, la boquilla empezará a enfriarse a los 5 minutos.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>Tiempo restante:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINALIZAR</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>La impresora no confirmó la solicitud. Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diámetro de boquilla</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Tiempo total de impresión</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo de boquilla</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>Grabador láser</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusor</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extrusor 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extrusor 2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>Material de impresión</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>Material restante</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Aprenda a mejorar la calidad de impresión</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Encuentre más modelos 3D en línea</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>GALERÍA EN LÍNEA</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>CONSEJOS DE IMPRESIÓN</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>¿Y ahora qué?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Retire la impresión y pulse el botón correspondiente de la impresora.</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>No se ha configurado la dirección del sitio de asistencia.</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>No se ha configurado la dirección de la galería.</translation>
    </message>
</context>
</TS>
