<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>詳細の表示/非表示</translation>
    </message>
</context>
</TS>
