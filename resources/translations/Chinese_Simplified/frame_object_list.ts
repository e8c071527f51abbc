<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>显示/隐藏详细信息</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>选择工作区中的所有对象</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>取消选择工作区中的所有对象</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>反转当前的对象选择</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>对象总数</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>对象列表</translation>
    </message>
</context>
</TS>
