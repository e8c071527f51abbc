<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>งานเสร็จสิ้น</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>เวลาที่เหลือ (โดยประมาณ):</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>รายละเอียดข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>กลับไปที่แดชบอร์ด</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>งานจะถูกยกเลิกหากหยุดชั่วคราวเกิน 3 นาที</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>ทำความสะอาดหัวฉีด</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>ใส่เส้นพลาสติก</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>ถอดเส้นพลาสติก</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>ปรับเทียบ</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>โหมดเลื่อน</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>ระยะชดเชย Z</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>ไร้สาย</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>เส้นพลาสติก</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>แก้ไขปัญหา</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>ฐานความร้อน</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>หัวฉีด1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>เส้นพลาสติก1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>หัวฉีด2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>ห้องพิมพ์</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>เส้นพลาสติก2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>คิวการพิมพ์</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>เครื่องพิมพ์ออฟไลน์ ต้องทำอย่างไร?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>ตรวจสอบว่าเครื่องพิมพ์เปิดอยู่และเชื่อมต่อกับคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>ทำไมเครื่องพิมพ์จึงออฟไลน์?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>นำชิ้นงานออกแล้วกดปุ่มบนเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>"ขั้นต่อไป?"</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>เรียนรู้วิธีปรับปรุงคุณภาพการพิมพ์</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>เคล็ดลับเพิ่มเติม</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>แกลเลอรีออนไลน์</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>ค้นหาโมเดล 3 มิติเพิ่มเติมทางออนไลน์</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>ตรวจพบข้อผิดพลาดของเครื่องพิมพ์ โปรดรีสตาร์ท VOZazaro และเครื่องพิมพ์ก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>ยังมีปัญหาอยู่หรือไม่?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>ขอความช่วยเหลือ</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>ยังแก้ไขไม่ได้?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>ติดต่อเรา</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>ฝ่ายบริการลูกค้า:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>รหัสข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>เพิ่ม WiFi Box (โหมด AP)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>ไม่ได้เชื่อมต่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>พร้อม...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>กำลังทำความร้อน</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>กำลังพิมพ์</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>เครื่องพิมพ์กำลังเย็นตัว</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>เย็นตัวเสร็จแล้ว</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>กำลังเริ่มการพิมพ์</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>พิมพ์เสร็จ</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>เสร็จสมบูรณ์...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>ยกเลิกการพิมพ์</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>ไม่ว่าง</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>เกิดข้อผิดพลาด...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>กำลังอัปเดตเฟิร์มแวร์...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>เครื่องพิมพ์พบข้อผิดพลาดที่ไม่ทราบสาเหตุ (เช่น USB อาจหลุดชั่วขณะ) แนะนำให้รีสตาร์ทเครื่องพิมพ์ก่อนงานถัดไป</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>กำลังคำนวณ</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>กำลังปรับเทียบ</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>กำลังตรวจหา...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>คุณเชื่อมต่อกับ WiFi Box แล้ว แต่ยังไม่ได้เชื่อมต่อกับเครื่องพิมพ์ ตรวจสอบว่า WiFi Box ต่อกับเครื่องพิมพ์ผ่าน USB</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>เครื่องพิมพ์ไม่ว่าง โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>เครื่องพิมพ์ไม่ได้ยืนยันคำขอ โปรดตรวจสอบเครื่องพิมพ์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>ยังไม่ได้ตั้งค่าที่อยู่ของแกลเลอรี</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>ยังไม่ได้ตั้งค่าที่อยู่ของเว็บไซต์สนับสนุน</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/th/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/th/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ย้อนกลับ</translation>
    </message>
</context>
</TS>
