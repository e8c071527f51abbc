<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(ออฟไลน์)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(ไม่มีเครื่องพิมพ์ที่เชื่อมต่อ)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>ไม่มีเครื่องพิมพ์ที่เชื่อมต่อ</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>นิ้ว</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>หัวฉีด 01 (ซ้าย)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>หัวฉีด 02 (ขวา)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>โปรไฟล์วัสดุ (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>โปรไฟล์วัสดุ (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>ส่วนรองรับ</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>อัตราการฉีด</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>การดึงกลับ</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>การรีดผิว</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>กลวง</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>ทึบ</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ร่าง</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>รายละเอียดสูง</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>โหมดกลวง</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>ไม่พบหัวฉีด โปรดติดตั้งหัวฉีดแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>เครื่องพิมพ์กำลังทำงาน โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>ไม่พบการ์ด SD งานพิมพ์ถูกยกเลิก โปรดใส่การ์ด SD ที่มากับเครื่องพิมพ์แล้วลองอีกครั้ง</translation>
    </message>
</context>
</TS>
