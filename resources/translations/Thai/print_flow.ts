<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>ต้องใช้หัวฉีดอื่น (เส้นผ่านศูนย์กลาง %1mm) เพื่อพิมพ์ไฟล์นี้</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>ตลับ 1 เส้นพลาสติกใกล้หมด (%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>ตลับ 2 เส้นพลาสติกใกล้หมด (%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
ตลับ 2 เส้นพลาสติกใกล้หมด (%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>หมึกไม่พอ โปรดเปลี่ยนตลับหมึก (%1)</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>ดูเหมือนว่าไฟล์นี้เตรียมด้วยซอฟต์แวร์ DEZadiderar เวอร์ชันเก่า ซึ่งอาจส่งผลต่อคุณภาพงานพิมพ์ ขอแนะนำให้อัปเดตเป็นเวอร์ชันล่าสุดและสไลซ์ไฟล์นี้ใหม่เพื่อคุณภาพงานพิมพ์ที่ดีที่สุด</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>หมึกที่เหลืออาจไม่พอสำหรับพิมพ์จนเสร็จ หากพิมพ์ต่อ คุณภาพสีอาจได้รับผลกระทบ</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>กำลังส่งวัตถุ...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>คุณภาพงานพิมพ์อาจแตกต่างกันเมื่อใช้เส้นพลาสติกของผู้ผลิตรายอื่น</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>ดูเหมือนว่าคุณใช้หัวฉีดต่างประเภทในการพิมพ์ไฟล์นี้ ซึ่งอาจส่งผลต่อคุณภาพงานพิมพ์ ต้องการพิมพ์ต่อหรือไม่ 
ประเภทหัวฉีดในการตั้งค่า: (%1) 
ประเภทหัวฉีดปัจจุบัน: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>ดูเหมือนว่าคุณใช้หัวฉีดต่างประเภทในการพิมพ์ไฟล์นี้ ซึ่งอาจส่งผลต่อคุณภาพงานพิมพ์
ประเภทหัวฉีดในการตั้งค่า: (%1) 
ประเภทหัวฉีดปัจจุบัน: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>ไม่มีวัสดุที่เหมาะสมสำหรับพิมพ์ไฟล์นี้ (ติดตั้งอยู่: %1; ต้องใช้: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>ตรวจไม่พบเส้นพลาสติกที่ใส่ไว้ โปรดใส่เส้นพลาสติกก่อนพิมพ์</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>ไม่พบตลับ 1 โปรดใส่ตลับ</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>ไม่พบตลับ 2 โปรดใส่ตลับ  
รหัสข้อผิดพลาด:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>การตั้งค่าของคุณไม่ตรงกับวัสดุที่ติดตั้ง</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>การพิมพ์ต่ออาจทำให้เกิดผลลัพธ์ที่ไม่คาดคิดหรือทำให้เครื่องพิมพ์เสียหาย</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>คุณเพิ่งใส่ตลับ %1</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>โปรดเปลี่ยนหัวฉีดและปรับเทียบเครื่องพิมพ์ก่อนพิมพ์</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>เพื่อประหยัดค่าวัสดุ ขอแนะนำให้ใช้ PLA ทั่วไปกับไฟล์งานพิมพ์นี้</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>ไม่สามารถติดต่อเครื่องพิมพ์ได้ โปรดตรวจสอบว่าเครื่องพิมพ์เปิดอยู่และเชื่อมต่ออยู่ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>เครื่องพิมพ์หยุดตอบสนองระหว่างการส่งไฟล์ โปรดตรวจสอบว่าเครื่องพิมพ์เปิดอยู่และเชื่อมต่ออยู่ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>การเชื่อมต่อกับเครื่องพิมพ์ขาดหายระหว่างการส่งไฟล์ โปรดตรวจสอบว่าเครื่องพิมพ์เปิดอยู่และเชื่อมต่ออยู่ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>การเชื่อมต่อกับเครื่องพิมพ์ขาดหายหลังจากส่งไฟล์ทั้งหมดแล้ว เครื่องพิมพ์อาจได้รับไฟล์และเริ่มพิมพ์แล้ว โปรดตรวจสอบเครื่องพิมพ์ก่อนสั่งพิมพ์อีกครั้ง</translation>
    </message>
</context>
</TS>
