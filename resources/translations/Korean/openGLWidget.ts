<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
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
        <translation>자동 배치(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>가운데(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>복제(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>바닥에 놓기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>새 작업 공간(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>초기화(&amp;R)</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;시스템의 OpenGL 또는 그래픽 카드가 VOZazaro와 호환되지 않습니다.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;그래픽 카드 드라이버를 최신 버전으로 업데이트하거나 OpenGL 2.1 이상을 지원하는 그래픽 카드로 교체하는 것이 좋습니다.&lt;/font&gt;&lt;br&gt;&lt;br&gt;감지된 OpenGL 버전: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>개체를 선택할 수 없습니다. 크기 제한을 초과했습니다</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>익스트루더</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>OpenGL 버전 </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
</TS>
