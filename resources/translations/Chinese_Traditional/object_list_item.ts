<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>顯示/隱藏詳細資訊</translation>
    </message>
</context>
</TS>
