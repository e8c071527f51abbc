<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>ไม่สามารถบันทึกไฟล์พิมพ์ไปที่ %1: ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>ไม่สามารถบันทึกไฟล์พิมพ์ไปที่ %1: ไม่สามารถเขียนลงในโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>ไม่สามารถบันทึกไฟล์พิมพ์ไปที่ %1: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>ไม่มีวัสดุที่เหมาะสมสำหรับพิมพ์ไฟล์นี้ (ติดตั้งอยู่: %1; ไฟล์นี้ไม่ได้ระบุวัสดุที่ใช้ตอนสไลซ์)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>ไม่สามารถเปิด %1 ได้
นี่คือโฟลเดอร์ ไม่ใช่ไฟล์</translation>
    </message>
</context>
</TS>
