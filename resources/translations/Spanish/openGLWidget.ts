<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>&amp;%1 1</source>
        <translation>&amp;%1 1</translation>
    </message>
    <message>
        <source>&amp;%1 2</source>
        <translation>&amp;%1 2</translation>
    </message>
    <message>
        <source>&amp;Auto Placement</source>
        <translation>Colocación &amp;automática</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centrar</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Clonar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>&amp;Apoyar en la cama</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>&amp;Nuevo espacio de trabajo</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;El OpenGL o la tarjeta gráfica de su sistema no es compatible con VOZazaro.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Se recomienda actualizar el controlador de la tarjeta gráfica a la versión más reciente o usar una tarjeta gráfica compatible con OpenGL 2.1 o superior.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Versión de OpenGL detectada: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>NO SE PUEDE SELECCIONAR EL OBJETO. SUPERA EL LÍMITE DE TAMAÑO</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusor</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>izquierdo</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>Versión de OpenGL </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>derecho</translation>
    </message>
</context>
</TS>
