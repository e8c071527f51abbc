<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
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
        <translation>Posicionamento &amp;automático</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centralizar</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Clonar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>&amp;Apoiar na mesa</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>&amp;Novo espaço de trabalho</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Redefinir</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;O OpenGL ou a placa de vídeo do seu sistema não é compatível com o VOZazaro.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Recomendamos atualizar o driver da placa de vídeo para a versão mais recente ou usar uma placa de vídeo compatível com OpenGL 2.1 ou superior.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Versão do OpenGL detectada: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>NÃO É POSSÍVEL SELECIONAR O OBJETO. ELE EXCEDE O LIMITE DE TAMANHO</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusora</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>Versão do OpenGL </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>direita</translation>
    </message>
</context>
</TS>
