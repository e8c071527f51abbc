<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>显示/隐藏详细信息</translation>
    </message>
</context>
</TS>
