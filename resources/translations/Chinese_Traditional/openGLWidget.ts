<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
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
        <translation>自動擺放(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>置中(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>落到平台(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>新增工作區(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重設(&amp;R)</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;系統目前的 OpenGL 或顯示卡與 VOZazaro 不相容。&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;建議將顯示卡驅動程式更新到最新版本，或更換支援 OpenGL 2.1 以上版本的顯示卡。&lt;/font&gt;&lt;br&gt;&lt;br&gt;偵測到的 OpenGL 版本: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>無法選取物件，物件超出尺寸限制</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>擠出頭</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>OpenGL 版本 </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
</TS>
