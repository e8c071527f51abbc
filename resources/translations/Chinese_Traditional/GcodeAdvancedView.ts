<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>色彩顯示模式</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>預覽物件以印表機 ICC 色彩設定檔列印後的樣子。</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>層顯示控制</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>設定要顯示的層範圍。</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>顯示/隱藏詳細資料</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>單層</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>依物件結構顯示各層。</translation>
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
        <source>Supports</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>結構</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>噴嘴</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>噴嘴 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>噴嘴 2</translation>
    </message>
</context>
</TS>
