<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>การควบคุมพื้นฐาน</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>ล่าง</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>บน</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>การแสดงชั้น</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>เดียว</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>การแสดงหัวฉีด</translation>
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
        <translation>การแสดงตามชนิด G-code</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>เปลือก</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>ไส้ใน</translation>
    </message>
    <message>
        <source>High light top layer</source>
        <translation>เน้นชั้นบนสุด</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>ควบคุมการแสดงแบบกลวง</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>ชั้นที่คงไว้</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
</context>
</TS>
