<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>ไม่สามารถบันทึกโปรไฟล์ไปที่ %1 ได้ โปรดตรวจสอบว่าโฟลเดอร์นั้นเขียนได้</translation>
    </message>
</context>
</TS>
