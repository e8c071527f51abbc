<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>คิวการพิมพ์</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>งานถัดไป</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>ปริมาณเส้นพลาสติก</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>เวลาพิมพ์</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>งาน</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>คิว</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>ว่าง</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>จัดการ</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB ว่าง</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>ไฟล์รูปภาพ (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>กำลังรอ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราวแล้ว</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>ไม่รองรับ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>เวลาพิมพ์</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>ไปบนสุด</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>การยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>ยืนยัน</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>หัวฉีดกำลังทำความร้อน โปรดอย่าสัมผัสหัวฉีด</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>ใช้คีมจับลวดทำความสะอาด แล้วสอดลวดผ่านรูหัวฉีดอย่างระมัดระวัง
เพื่อความปลอดภัย หัวฉีดจะเริ่มเย็นลงหลังจาก 5 นาที</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>เวลาที่เหลือ:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>START</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>เครื่องพิมพ์ไม่ได้ยืนยันคำขอ โปรดตรวจสอบเครื่องพิมพ์แล้วลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>ขนาดหัวฉีด</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>เวลาพิมพ์ทั้งหมด</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>หมายเลขเครื่อง</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>ชนิดหัวฉีด</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>เครื่องแกะสลักเลเซอร์</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>หัวฉีด 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>หัวฉีด 2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>วัสดุการพิมพ์</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>หมายเลขเครื่อง</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>วัสดุคงเหลือ</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>เรียนรู้วิธีปรับปรุงคุณภาพการพิมพ์</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>ค้นหาโมเดล 3D เพิ่มเติมทางออนไลน์</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>แกลเลอรีออนไลน์</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>เคล็ดลับการพิมพ์</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>ต่อไปทำอะไรดี?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>นำชิ้นงานออก แล้วกดปุ่มที่เกี่ยวข้องบนเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>ยังไม่ได้ตั้งค่าที่อยู่เว็บไซต์ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>ยังไม่ได้ตั้งค่าที่อยู่แกลเลอรี</translation>
    </message>
</context>
</TS>
