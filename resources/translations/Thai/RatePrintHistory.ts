<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>Finished at</source>
        <translation>เวลาที่เสร็จ</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>เวลาพิมพ์</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>ชื่อวัตถุ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>คะแนน</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>วัสดุ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>No matching records found...</source>
        <translation>ไม่พบบันทึกที่ตรงกัน</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>ประวัติการพิมพ์</translation>
    </message>
</context>
</TS>
