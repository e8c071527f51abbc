<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>FilamentLoad</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>START</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>หัวฉีดกำลังร้อน โปรดอย่าสัมผัสหัวฉีด</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>เครื่องพิมพ์ไม่ได้ยืนยันคำขอ โปรดตรวจสอบเครื่องพิมพ์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Load Fail</source>
        <translation>ใส่เส้นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Your filament is running low and may run out during loading.</source>
        <translation>เส้นพลาสติกใกล้หมดและอาจหมดระหว่างการใส่</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heat up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;กด &lt;span style= font-weight:600;&gt;เริ่ม&lt;/span&gt; เพื่อเริ่มทำความร้อน&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;กด &lt;span style= font-weight:600;&gt;เริ่ม&lt;/span&gt; เพื่อเริ่มทำความร้อน&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When molten plastic comes out of the extruder nozzle press &lt;span style= font-weight:600;&gt;FINISH&lt;/span&gt; , if not press &lt;span style= font-weight:600;&gt;RETRY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;เมื่อพลาสติกหลอมไหลออกจากหัวฉีดให้กด &lt;span style= font-weight:600;&gt;เสร็จสิ้น&lt;/span&gt; หากไม่ใช่ให้กด &lt;span style= font-weight:600;&gt;ลองอีกครั้ง&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the back of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Insert the filament into the feed module. It will automatically load the filament.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. รอให้หัวฉีดร้อน&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. หาโมดูลป้อนเส้นที่ด้านหลังเครื่องพิมพ์&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. ใส่เส้นพลาสติกเข้าโมดูลป้อน ระบบจะดึงเข้าเองอัตโนมัติ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the left-hand side of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Pull the release are as indicated in the picture below and insert the filament into the feeder inlet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. รอให้หัวฉีดร้อน&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. หาโมดูลป้อนเส้นที่ด้านซ้ายของเครื่องพิมพ์&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. ดึงก้านปลดล็อกตามภาพ แล้วใส่เส้นพลาสติกเข้าช่องป้อน&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
