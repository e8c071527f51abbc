<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>詳細の表示/非表示</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>ワークスペース内のすべてのオブジェクトを選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>ワークスペース内のすべてのオブジェクトの選択を解除</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>選択を反転</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>現在のオブジェクトの選択を反転</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>オブジェクト総数</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>オブジェクトリスト</translation>
    </message>
</context>
</TS>
