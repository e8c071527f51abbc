<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FilamentLoad</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>TERMINAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>El extrusor se está calentando; no toque la boquilla.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>La impresora no confirmó la solicitud. Revise la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Load Fail</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>Your filament is running low and may run out during loading.</source>
        <translation>Queda poco filamento y podría agotarse durante la carga.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heat up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pulse &lt;span style= font-weight:600;&gt;INICIAR&lt;/span&gt; para empezar a calentar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pulse &lt;span style= font-weight:600;&gt;INICIAR&lt;/span&gt; para empezar a calentar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When molten plastic comes out of the extruder nozzle press &lt;span style= font-weight:600;&gt;FINISH&lt;/span&gt; , if not press &lt;span style= font-weight:600;&gt;RETRY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cuando salga plástico fundido de la boquilla pulse &lt;span style= font-weight:600;&gt;TERMINAR&lt;/span&gt;; si no, pulse &lt;span style= font-weight:600;&gt;REINTENTAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the back of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Insert the filament into the feed module. It will automatically load the filament.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Espere a que el extrusor se caliente.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Localice el módulo de alimentación en la parte trasera de la impresora.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Inserte el filamento en el módulo; se cargará automáticamente.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the left-hand side of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Pull the release are as indicated in the picture below and insert the filament into the feeder inlet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Espere a que el extrusor se caliente.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Localice el módulo de alimentación en el lado izquierdo de la impresora.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Tire del brazo de liberación como en la imagen e inserte el filamento en la entrada.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
