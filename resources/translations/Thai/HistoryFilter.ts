<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Filter Condition</source>
        <translation>เงื่อนไขตัวกรอง</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <translation>ข้อความที่มี</translation>
    </message>
    <message>
        <source>Object Name / Note</source>
        <translation>ชื่อวัตถุ / บันทึก</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>คะแนน</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>ยังไม่ให้คะแนน</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>ยังไม่ให้คะแนน</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>วัสดุ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>เวลาที่ใช้</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>เวลาที่เสร็จ</translation>
    </message>
</context>
</TS>
