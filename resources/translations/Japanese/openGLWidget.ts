<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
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
        <translation>自動配置(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>中央に配置(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>ベッドに置く(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>新しいワークスペース(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;システムの OpenGL またはグラフィックカードは VOZazaro に対応していません。&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;グラフィックドライバーを最新版に更新するか、OpenGL 2.1 以降に対応したグラフィックカードに変更することをお勧めします。&lt;/font&gt;&lt;br&gt;&lt;br&gt;検出された OpenGL バージョン: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>オブジェクトを選択できません。サイズの上限を超えています</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>エクストルーダー</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>OpenGL バージョン </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
</TS>
