<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>หน้าผลิตภัณฑ์ VOZazaro</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>หากต้องการส่งความคิดเห็นและรายงานข้อบกพร่อง โปรดใช้ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ศูนย์ช่วยเหลือ</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>ติดต่อเรา</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>หน้าช่วยเหลือ</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>ข้อมูลเพิ่มเติมเกี่ยวกับ VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>บริการและการสนับสนุน VOZazaro</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>เกี่ยวกับ VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>เวอร์ชัน</translation>
    </message>
</context>
</TS>
