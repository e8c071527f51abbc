<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>FilamentUnload</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>CONCLUIR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REPETIR</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>A extrusora está aquecendo; não toque no bico.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>A impressora não confirmou o pedido. Verifique a impressora e tente novamente.</translation>
    </message>
    <message>
        <source>Unload Fail</source>
        <translation>Falha ao descarregar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heat up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pressione &lt;span style= font-weight:600;&gt;INICIAR&lt;/span&gt; para começar a aquecer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the printer is done extruding, press &lt;span style= font-weight:600;&gt;FINISH&lt;/span&gt;, if not press &lt;span style= font-weight:600;&gt;RETRY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quando a impressora terminar de extrudar pressione &lt;span style= font-weight:600;&gt;CONCLUIR&lt;/span&gt;; caso contrário, &lt;span style= font-weight:600;&gt;REPETIR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;2. Please wait while your printer unloads the filament.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;3. After the printer finishes unloading, pull the remaining filament from the feeder inlet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;1. Aguarde o aquecimento da extrusora.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;2. Aguarde enquanto a impressora descarrega o filamento.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;3. Depois, puxe o filamento restante da entrada.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
