<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>โหมดแสดงสี</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>ดูตัวอย่างว่าวัตถุจะมีลักษณะอย่างไรหลังพิมพ์ด้วยโปรไฟล์สี ICC ของเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>ควบคุมการแสดงชั้น</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>กำหนดช่วงของชั้นที่จะแสดง</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>แสดง/ซ่อนรายละเอียด</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>ชั้นเดียว</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>แสดงชั้นตามโครงสร้างของวัตถุ</translation>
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
        <source>Supports</source>
        <translation>ส่วนรองรับ</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>โครงสร้าง</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>หัวฉีด 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>หัวฉีด 2</translation>
    </message>
</context>
</TS>
