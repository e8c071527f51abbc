<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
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
        <source>APPLY TO NEXT PRINT</source>
        <translation>ใช้กับงานพิมพ์ถัดไป</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>รายละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>ชื่อวัตถุ</translation>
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
        <source>Finished at</source>
        <translation>เวลาที่เสร็จ</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>เวลาพิมพ์</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>คะแนน</translation>
    </message>
</context>
</TS>
