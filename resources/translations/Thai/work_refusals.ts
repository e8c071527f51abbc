<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>กำลังเปิดไฟล์ โปรดรอจนกว่าจะเปิดเสร็จ</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>กำลังเตรียมงานพิมพ์สำหรับเครื่องพิมพ์ โปรดรอจนกว่าจะส่งเสร็จ</translation>
    </message>
</context>
</TS>
