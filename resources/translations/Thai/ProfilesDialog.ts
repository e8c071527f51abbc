<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>ตั้งชื่อโปรไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>ไม่มีชื่อ</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>ชื่อไฟล์นี้ถูกใช้แล้ว ต้องการแทนที่หรือไม่</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>บันทึกโปรไฟล์</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>ต้องการลบโปรไฟล์นี้หรือไม่</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>ไม่สามารถยกเลิกการกระทำนี้ได้</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>การตั้งค่าพื้นฐานของสองโปรไฟล์นี้แตกต่างกัน โปรดเลือกโปรไฟล์ที่จะใช้เป็นข้อมูลอ้างอิง</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
</context>
</TS>
