<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>แสดง/ซ่อนรายละเอียด</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>เลือกวัตถุทั้งหมดในพื้นที่ทำงาน</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>ยกเลิกการเลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>ยกเลิกการเลือกวัตถุทั้งหมดในพื้นที่ทำงาน</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>กลับการเลือก</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>กลับการเลือกวัตถุปัจจุบัน</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>วัตถุทั้งหมด</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>รายการวัตถุ</translation>
    </message>
</context>
</TS>
