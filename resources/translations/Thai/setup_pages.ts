<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>กำลังอัปเดตเฟิร์มแวร์เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>เลือกไฟล์เฟิร์มแวร์</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>มีเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>เวอร์ชันปัจจุบัน</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>อัปเดตเดี๋ยวนี้</translation>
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
        <source>RETRY</source>
        <translation>ลองใหม่</translation>
    </message>
    <message>
        <source>What&apos;s New with</source>
        <translation>มีอะไรใหม่ใน</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. แก้ไขมอเตอร์ทำงานผิดปกติเมื่อพิมพ์ชิ้นงานขนาดใหญ่มาก&lt;/p&gt;&lt;p&gt;2. ปรับการตั้งค่าอุณหภูมิสำหรับรายละเอียดขนาดเล็ก&lt;/p&gt;&lt;p&gt;3. แก้ไขการแสดงเวลาโดยประมาณของชิ้นงานที่เล็กกว่า 5 ลูกบาศก์มิลลิเมตร&lt;/p&gt;&lt;p&gt;4. ปรับปรุงความเสถียรโดยรวม&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>เพื่อประสิทธิภาพการพิมพ์สูงสุด เครื่องพิมพ์ของคุณจะได้รับการอัปเดตในตอนนี้</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;ห้าม&lt;/span&gt;ปิดเครื่องพิมพ์&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>เฟิร์มแวร์เป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;กด &lt;span style=&quot; font-weight:600;&quot;&gt;ลองใหม่&lt;/span&gt; เพื่อดาวน์โหลดไฟล์อัปเดตใหม่ &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;อัปเดตเฟิร์มแวร์ไม่สำเร็จ...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;อัปเดตเฟิร์มแวร์&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;โปรดเชื่อมต่อเครื่องพิมพ์ผ่าน &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>กำลังดาวน์โหลดไฟล์อัปเดต…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>โปรแกรมนี้ไม่มีอิมเมจเฟิร์มแวร์สำหรับเครื่องพิมพ์นี้ กด อัปเดตเดี๋ยวนี้ เพื่อเลือกไฟล์อิมเมจจากผู้ผลิตเครื่องพิมพ์ หรือกด ยกเลิก เพื่อใช้เฟิร์มแวร์ปัจจุบันต่อไป</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>ถ่ายภาพ</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>เปิดรูปภาพ</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>กด &quot;เริ่ม&quot; เพื่อเริ่มการปรับเทียบ</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>หัวฉีดกำลังเคลื่อนที่ โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;กด&lt;span style= font-weight:600;&gt; ถัดไป&lt;/span&gt; เพื่อปรับเทียบต่อ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>กำลังปรับเทียบ ขั้นตอนนี้อาจใช้เวลาถึง 5 นาที</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>ปรับเทียบเสร็จสิ้น กดปุ่ม B บนโมดูลหัวฉีดเพื่อเก็บโมดูลตรวจจับ</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>ปรับเทียบไม่สำเร็จ กดปุ่ม B บนโมดูลหัวฉีดเพื่อเก็บโมดูลตรวจจับ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;กด&lt;span style= font-weight:600;&gt; เสร็จสิ้น&lt;/span&gt; เพื่อจบการปรับเทียบ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>กำลังตรวจสอบระดับฐานพิมพ์ ขั้นตอนนี้อาจใช้เวลาถึง 5 นาที</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>เครื่องพิมพ์ได้ระดับถูกต้องและพร้อมสำหรับการพิมพ์ครั้งถัดไป</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>ต่อไปทำอะไรดี?</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>ฐานพิมพ์ไม่ได้ระดับ ซึ่งอาจส่งผลต่อคุณภาพการพิมพ์</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>การปรับเทียบผิดพลาด ค่าขั้นเป็น 0,0,0 แต่ระดับฐานพิมพ์ยังมีปัญหา โปรดติดต่อฝ่ายบริการลูกค้า</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;กด&lt;span style= font-weight:600;&gt; แก้ไขปัญหา&lt;/span&gt; เพื่อดูความช่วยเหลือเพิ่มเติม&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;เมื่อเสร็จแล้ว กด&lt;span style= font-weight:600;&gt; ดำเนินการต่อ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>ยังไม่ได้ตั้งค่าที่อยู่เว็บไซต์ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>START</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>แก้ไขปัญหา</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>ปรับตอนนี้</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>กด &quot;เริ่ม&quot; เพื่อเริ่มการปรับเทียบ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;เปิดใช้โมดูลตรวจจับ&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;กดปุ่ม A บนโมดูลหัวฉีด&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>ขั้น</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>หมุนลูกบิดแต่ละตัวตามจำนวนขั้นที่แสดง
หมายเหตุ: หมุน 1 รอบ (360°) = 4 ขั้น</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>อ่อน</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ดี</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>ค่าการปรับเทียบ</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>ชื่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>ประเภทเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>หมายเลขเครื่อง</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>เวลาพิมพ์ทั้งหมด</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>ใช้งานล่าสุด</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>ประเภทการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>IP Wi-Fi ของเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>MAC Address ของ Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>ความแรงสัญญาณ Wi-Fi</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>IP อีเทอร์เน็ตของเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>MAC Address ของอีเทอร์เน็ต</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>เวอร์ชัน WLAN</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>FINISH</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>(Need to go home first.)</source>
        <translation>(ต้องกลับจุดเริ่มต้นก่อน)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>มม.</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>กลับจุดเริ่มต้น</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>ปรับระดับอัตโนมัติ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>After</source>
        <translation>หลัง</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>ก่อน</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>มม.</translation>
    </message>
</context>
</TS>
