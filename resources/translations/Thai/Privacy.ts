<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>อนุญาต</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>ยังไม่ได้ตั้งค่าหน้านโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>ยังไม่ได้ตั้งค่าที่อยู่สำหรับติดต่อ</translation>
    </message>
</context>
</TS>
