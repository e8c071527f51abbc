<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>顯示/隱藏詳細資訊</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>選擇工作區中的所有物件</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>取消選擇工作區中的所有物件</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>反向選擇</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>反轉目前的物件選擇</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>物件總數</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>物件清單</translation>
    </message>
</context>
</TS>
