<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>ความหนาแน่นของไส้ใน</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>ชนิดไส้ใน</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>ผนัง</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>ความสูงชั้น</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>ความสูงชั้นแรก</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>ความเร็วการพิมพ์</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>ระยะการดึงกลับ</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>ความเร็วการดึงกลับ</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>เกณฑ์รายละเอียด</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>การตรวจจับสะพาน</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--อัตราการฉีดสะพาน</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>ห้องพิมพ์</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>ส่วนรองรับ</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--ชนิดส่วนรองรับ</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- ความหนาแน่นส่วนรองรับ</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- หัวฉีดส่วนรองรับ</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- เกณฑ์ส่วนยื่น</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- ระยะห่างส่วนรองรับ</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- ขยายส่วนรองรับ</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>แพฐาน</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- ชนิดแพฐาน</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- ระยะห่างแพฐาน</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>ขอบยึด</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--ความกว้างขอบยึด</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>ความหนาผนังปกติ</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>ความหนาผนังผิวบน</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>ความหนาผนังผิวล่าง</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>หลีกเลี่ยงการเคลื่อนผ่านชิ้นงานที่พิมพ์แล้วขณะไม่ฉีด</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>การควบคุมอุณหภูมิขณะพัก</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>ผนังด้านใน (ระยะร่น)</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>ความเร็วผนังปกติ</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>ความเร็วผิวผนัง</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>ความเร็วผนังรัศมีเล็ก (รัศมี &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>ความเร็วไส้ในปกติ</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>ความเร็วผิวบนของไส้ใน</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>ความเร็วไส้ในทึบ</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>ความเร็วพิมพ์สะพาน</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>ความเร็วการเคลื่อนที่ขณะไม่พิมพ์</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>ความเร็วชั้นล่างสุด</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>ปรับความเร็วอัตโนมัติสำหรับชิ้นส่วนเล็ก</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- อัตราการฉีดส่วนรองรับ</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- มุมส่วนรองรับ</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- ความหนาแน่นแพฐาน</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- อัตราการฉีดแพฐาน</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>เกณฑ์การทำงาน (ระยะเคลื่อนที่ต่ำสุด)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>ยกหัวฉีดเมื่อดึงกลับ</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>เพิ่มเส้นพลาสติกหลังเคลื่อนที่ &lt; การดึงกลับ</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>ดึงกลับเมื่อเริ่มแต่ละชั้น</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>ปิดการดึงกลับภายในเส้นรอบนอกปัจจุบัน</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>อัตราการฉีดผนัง</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>อัตราการฉีดเติมช่องผนัง</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>อัตราการฉีดไส้ใน</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>เปิดการรีดผิว</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--ความกว้างเส้นการรีด</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--ความเร็วการรีด</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>เปิดการเสริมแรง</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>ชนิดการเสริมแรง</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>ชั้นปกติโดยหัวฉีด 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>ชั้นเสริมแรงโดยหัวฉีด 2</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>มุมรอยต่อที่ต้องการ</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>รูปแบบไฟล์</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>วัสดุ</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>เวลาโดยประมาณ</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>ชนิดเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>เส้นผ่านศูนย์กลางหัวฉีด</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>อุณหภูมิฐานพิมพ์</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>อุณหภูมิฐานพิมพ์ชั้นแรก</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>เปลี่ยนอุณหภูมิฐานพิมพ์ตั้งแต่</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>อุณหภูมิหัวฉีด</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>อุณหภูมิหัวฉีดชั้นแรก</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>เส้นตรง</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>หัวฉีด 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>ประวัติการพิมพ์</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>การตั้งค่าการสไลซ์</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>ใช้กับงานพิมพ์ถัดไป</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>ตัวอย่างโมเดล</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>คะแนน</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>บันทึก</translation>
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
        <source>Retraction</source>
        <translation>การดึงกลับ</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>อัตราการฉีด</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>การรีดผิว</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>การเสริมแรง</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>กำลังนำไปใช้</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>นำไปใช้แล้ว</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>หัวฉีด1: </translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>หัวฉีด2: </translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>ชั้น</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>ชั้น</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>บาง</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>หนา</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>กลวง</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>ทึบ</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>เส้นตรง</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>รังผึ้ง</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>ไจรอยด์</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>วงซ้อน</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>โครงสร้างเซลล์</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>น้ำหนักเบา</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>ตามเส้นขอบ</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>ซ่อนอัจฉริยะ</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>สุ่ม</translation>
    </message>
</context>
</TS>
