<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>แสดง/ซ่อนรายละเอียด</translation>
    </message>
</context>
</TS>
