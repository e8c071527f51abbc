<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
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
        <translation>Posizionamento &amp;automatico</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centra</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Clona</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>A&amp;ppoggia sul piano</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>&amp;Nuova area di lavoro</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;L'OpenGL o la scheda grafica del sistema non è compatibile con VOZazaro.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Si consiglia di aggiornare il driver della scheda grafica all'ultima versione o di usare una scheda grafica che supporti OpenGL 2.1 o superiore.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Versione OpenGL rilevata: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>IMPOSSIBILE SELEZIONARE L'OGGETTO. SUPERA IL LIMITE DI DIMENSIONI</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Estrusore</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>sinistro</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>Versione OpenGL </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>destro</translation>
    </message>
</context>
</TS>
