<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>基本控制</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>層顯示</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單層</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>噴嘴顯示</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>GCode type display</source>
        <translation>G-code 類型顯示</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>外殼</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>High light top layer</source>
        <translation>突顯頂層</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>中空顯示控制</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>保留層</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
</context>
</TS>
