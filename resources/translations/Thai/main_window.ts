<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>พิมพ์</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>แดชบอร์ด</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>ไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>นำเข้า</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>โคลนวัตถุ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>ประวัติการพิมพ์</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>แป้นลัด</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>จัดกลุ่ม</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>ยกเลิกกลุ่ม</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>ทดสอบ G-code</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>ทดสอบการแสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>โปรดเลือกด้านที่จะวางติดฐานพิมพ์</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>ยกเลิกการเปลี่ยนแปลงปัจจุบันและออก</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>ใช้ &amp;&amp; ออก</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>บันทึกการเปลี่ยนแปลงปัจจุบันและออก</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>ปรับให้เหมาะสม</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>เปลี่ยนทิศทางของโมเดลเพื่อให้ชิ้นงานพิมพ์ 3 มิติแข็งแรงที่สุด</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>เรียกใช้</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>ใช้การตั้งค่าปัจจุบันและทำฐานกลวง</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>รีเซ็ตความหนาผนังเป็น 0.4 mm</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>ตั้งค่าความหนาผนังของวัตถุ (ตั้งแต่ 0.4 mm จนถึงไม่ทำให้กลวงเลย)</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>ความหนา</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>แยกส่วน</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>พิจารณาลักษณะและโครงสร้างของโมเดลเพื่อแบ่งโมเดลเป็นหลายส่วน ให้พิมพ์ได้มีประสิทธิภาพและแข็งแรงขึ้น</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>ตามลักษณะ</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>แบ่งโมเดลเป็นหลายชิ้นที่มีปริมาตรและรูปทรงเท่ากัน ให้พิมพ์ได้มีประสิทธิภาพและแข็งแรงขึ้น</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>เท่ากัน</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>วิเคราะห์</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>วิธีวิเคราะห์</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>แสดงการกระจายความเค้นของวัตถุที่เลือกด้วยวิธีวิเคราะห์ภาคตัดขวาง</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>ภาคตัดขวาง</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>แสดงการกระจายความเค้นของวัตถุที่เลือกด้วยวิธีไฟไนต์เอลิเมนต์</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>FEA:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>แรงกดลง</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>แรงกดที่ผิว</translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>VOZazaro AM</source>
        <translation>VOZazaro AM</translation>
    </message>
    <message>
        <source>VOZazaro ALL</source>
        <translation>VOZazaro ALL</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>ชั้นเดียว</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>อยู่นอกขอบเขต - โปรดปรับขนาดหรือย้ายวัตถุบนฐานพิมพ์</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>แกน X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>แกน Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>แกน Z</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>วางลง</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>ลดขนาด</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   ปรับขนาด</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>แปลงหน่วย</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>สม่ำเสมอ</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>พอดี</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>หมุนโมเดลอัตโนมัติ</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>หมุนโมเดลเพื่อลดวัสดุซัพพอร์ตให้น้อยที่สุด</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>ประหยัดวัสดุ</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>หมุนโมเดลเพื่อลดซัพพอร์ตที่สัมผัสโมเดลให้น้อยที่สุด</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>คุณภาพสูง</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>เลือกพื้นผิวใดก็ได้ของโมเดล แล้วโปรแกรมจะหมุนโมเดลโดยอัตโนมัติและใช้พื้นผิวนั้นเป็นด้านล่าง</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>วางตามหน้า</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>ตรวจหาจุดอ่อนในโครงสร้างของโมเดล</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>วิเคราะห์ความแข็งแรง</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>ทำให้โมเดลที่เลือกกลวงและเปิดรูระบายที่ด้านล่าง</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>ฐานกลวง</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>การแยกส่วน</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>หมุน</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>ปรับขนาด</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>group</source>
        <translation>จัดกลุ่ม</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>ยกเลิกกลุ่ม</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>จัดการเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>ล่าสุด</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>ล้างประวัติ</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>ไม่มีไฟล์ล่าสุด</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>แสดงจุดอ่อนของโมเดลด้วยสี</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>แสดงจุดอ่อน</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>แข็งแรงกว่า</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>อ่อนกว่า</translation>
    </message>
    <message>
        <source>release</source>
        <translation>ปล่อย</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>เตรียม</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>พร้อมสไลซ์</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>การตั้งค่าหัวฉีด</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>เลือกเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>โปรไฟล์2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>วัสดุ</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>ประเภทการพิมพ์</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>แนะนำ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>หน้า</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>อิงค์เจ็ตสี</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>การเสริมแรง</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ต้องใช้หัวฉีดอื่น (เส้นผ่านศูนย์กลาง %1 mm) เพื่อพิมพ์ไฟล์นี้&lt;/p&gt;&lt;p&gt;โปรดเปลี่ยนหัวฉีดและปรับเทียบเครื่องพิมพ์ก่อนพิมพ์&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>สายด่วนฝ่ายบริการลูกค้า:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>เว็บไซต์ฝ่ายบริการลูกค้า:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>ตรวจสอบให้แน่ใจว่าติดตั้งฐานพิมพ์แล้ว</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>เวลาพิมพ์โดยประมาณ</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>เตรียมสำหรับ</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>ปริมาณเส้นพลาสติกที่ใช้โดยประมาณ</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>ปริมาณเส้นพลาสติก 2 ที่ใช้โดยประมาณ</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>ปริมาณหมึกที่ใช้โดยประมาณ</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*ปริมาณหมึกโดยประมาณไม่รวมหมึกที่ใช้ทำความสะอาดและเช็ดหัวอิงค์เจ็ต </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>ค่าใช้จ่ายโดยประมาณ</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>เส้นพลาสติกหัวฉีด 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>เส้นพลาสติกหัวฉีด 2</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>ค่าหมึก</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>หากอุณหภูมิห้องต่ำกว่า 25°C/77°F ขอแนะนำอย่างยิ่งให้ทากาวแท่งบนเทปฐานพิมพ์</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>เปิดการปรับระดับอัตโนมัติ - โปรดทราบ: เวลาพิมพ์จะนานกว่าเวลาโดยประมาณ</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>ข้อมูลวัตถุ</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>เชื่อมต่อกับ</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>ปริมาณเส้นพลาสติกที่ใช้ปัจจุบัน</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>ปริมาณเส้นพลาสติก 2 ที่ใช้ปัจจุบัน</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>ปริมาณหมึกที่ใช้ปัจจุบัน</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>รูปแบบไฟล์</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>ตัวอย่างโมเดล</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>เวอร์ชันไฟล์</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>ประเภทเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <translation>น้ำหนักเบา</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>ความหนาแน่นของไส้ใน</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>ประเภทไส้ใน</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>รังผึ้ง</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>ผนัง</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>ความสูงชั้นแบบไดนามิก</translation>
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
        <source>-- SupportType</source>
        <translation>-- ประเภทซัพพอร์ต</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>เส้นตรง</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- ความหนาแน่นซัพพอร์ต</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- หัวฉีดซัพพอร์ต</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- เกณฑ์ส่วนยื่น</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- ระยะห่างซัพพอร์ต</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- ขยายซัพพอร์ต</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>แพฐาน</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- ประเภทแพฐาน</translation>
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
        <source>Nozzle Diameter</source>
        <translation>เส้นผ่านศูนย์กลางหัวฉีด</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>พัดลมระบบ</translation>
    </message>
    <message>
        <source>null</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>พัดลมข้างหัวฉีด</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>ประเภทหัวฉีด</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>ทองแดง</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>ห้องพิมพ์</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>ระยะดึงกลับ</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>ความเร็วดึงกลับ</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation>รีดผิวหน้า</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- ความเร็วการรีด</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- ความกว้างเส้นการรีด</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>เกณฑ์รายละเอียด</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>ผนังทำความสะอาดหัวฉีด</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- ตำแหน่งแนวนอน (แกน X)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- ตำแหน่งแนวตั้ง (แกน Y)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>ตรวจจับสะพาน</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- อัตราการฉีดสะพาน</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>อัตราการฉีดเติมผนัง</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>ควบคุมอุณหภูมิขณะพัก</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>อุณหภูมิฐาน</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>อุณหภูมิฐานชั้นแรก</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>เปลี่ยนอุณหภูมิฐานตั้งแต่</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>อุณหภูมิหัวฉีด</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>อุณหภูมิหัวฉีดชั้นแรก</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>ระยะร่นของอิงค์เจ็ตสี</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>ความหนาของอิงค์เจ็ตสี</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>ปรับปริมาณหมึก (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>ปรับปริมาณหมึก (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>ปรับปริมาณหมึก (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>ปรับปริมาณหมึก (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>ปรับขนาดผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--ขนาดผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>เปอร์เซ็นต์การซ้อนทับของไส้ใน</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>การซ้อนทับของไส้ใน</translation>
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
        <source>--Bridge Extrusion Ratio</source>
        <translation>--อัตราการฉีดสะพาน</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>ความกว้างเส้นไส้ใน</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>ความกว้างเส้นผนัง</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>ความกว้างเส้นบน/ล่าง</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>อัตราส่วนความกว้างเส้นชั้นแรก</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>ความเร็วผนังปกติ</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>ความเร็วผนังผิวนอก</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>ความเร็วผนังรัศมีเล็ก (รัศมี &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>ความเร็วไส้ในปกติ</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>ความเร็วไส้ในผิวบน</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>ความเร็วไส้ในทึบ</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>ความเร็วการพิมพ์สะพาน</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>ความเร็วการเคลื่อนที่โดยไม่พิมพ์</translation>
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
        <source>--Enable Support Base</source>
        <translation>--เปิดใช้ฐานซัพพอร์ต</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--ประเภทซัพพอร์ต</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--ความหนาแน่นซัพพอร์ต</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--ความเร็วซัพพอร์ต</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--เกณฑ์ส่วนยื่น</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--อัตราการฉีดซัพพอร์ต</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--ระยะห่างซัพพอร์ต</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--มุมซัพพอร์ต</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--ขยายซัพพอร์ต</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--หัวฉีดซัพพอร์ต</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--ขอบเขตชิ้นส่วนเล็กสำหรับซัพพอร์ต</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--ประเภทแพฐาน</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--ความหนาแน่นแพฐาน</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--ระยะห่างแพฐาน</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--อัตราการฉีดแพฐาน</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--ขยายแพฐาน</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--รูปทรงแพฐาน</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>ความเร็วเติมหลังดึงกลับ</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>เกณฑ์เริ่มทำงาน (ระยะเคลื่อนที่ขั้นต่ำ)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>ยกหัวฉีดเฉพาะเมื่อข้ามวัตถุที่พิมพ์แล้ว</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>ยกหัวฉีดเมื่อดึงกลับ</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>เพิ่มเส้นพลาสติกหลังเคลื่อนที่ &lt; ดึงกลับ</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>ดึงกลับเมื่อเริ่มแต่ละชั้น</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>ไม่ดึงกลับภายในเส้นรอบปัจจุบัน</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>อัตราการฉีดผนัง</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>อัตราการฉีดไส้ใน</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>อัตราการฉีดไส้ในผิวบน</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>อัตราการฉีดไส้ในทึบ</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--ความเร็วการรีด</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--ความกว้างเส้นการรีด</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>เปิดใช้การเสริมแรง</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>ประเภทการเสริมแรง</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>ชั้นปกติด้วยหัวฉีด 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>ชั้นเสริมแรงด้วยหัวฉีด 2</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>ควบคุมพัดลม</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>พัดลมระบายความร้อน</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>ความเร็วพัดลมระบายความร้อน</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>ความสูงที่เปิดพัดลม</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>ชั้นที่เปิดพัดลม</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>หลีกเลี่ยงส่วนที่พิมพ์แล้วเมื่อเคลื่อนที่โดยไม่ฉีด</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>ตำแหน่งรอยต่อ</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>ระยะร่นแนวนอน</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>ระยะร่นแนวนอนของรู</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>ปรับอัตโนมัติที่รอยต่อ</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>ปรับเทียบฐานพิมพ์อัตโนมัติ</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>ความหนาแน่นของไส้ในด้านใน ตั้งแต่ 0% ถึง 100%</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>อุณหภูมิการพิมพ์ของหัวฉีด 1</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>อุณหภูมิหัวฉีด</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>อุณหภูมิที่หัวฉีด 1 ใช้พิมพ์ชั้นแรก เส้นพลาสติกบางชนิดต้องพิมพ์ชั้นแรกที่อุณหภูมิสูงขึ้นเพื่อให้ยึดติดฐานพิมพ์ได้แน่น</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>อุณหภูมิหัวฉีดชั้นแรก</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>อุณหภูมิการพิมพ์ของหัวฉีด 2</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>อุณหภูมิหัวฉีด 2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>อุณหภูมิที่หัวฉีด 2 ใช้พิมพ์ชั้นแรก เส้นพลาสติกบางชนิดต้องพิมพ์ชั้นแรกที่อุณหภูมิสูงขึ้นเพื่อให้ยึดติดฐานพิมพ์ได้แน่น</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>อุณหภูมิหัวฉีด 2 ชั้นแรก</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>อุณหภูมิความร้อนของฐานพิมพ์</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>อุณหภูมิฐานสำหรับแต่ละชั้น</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>อุณหภูมิฐานทำความร้อน</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>เปลี่ยนอุณหภูมิฐานพิมพ์เริ่มต้นเพื่อช่วยให้โมเดลยึดติดฐานและลดการบิดงอ</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>เปลี่ยนอุณหภูมิฐานพิมพ์สำหรับชั้นแรกเพื่อช่วยให้โมเดลยึดติดฐานและลดการบิดงอ</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>อุณหภูมิฐานพิมพ์ชั้นแรก</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>เปลี่ยนอุณหภูมิฐานพิมพ์ตั้งแต่ชั้นที่กำหนด</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>น้ำหนักเบา 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>น้ำหนักเบา 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>แข็งแรงและมั่นคง ความแข็งแรงเหมาะกับโมเดลส่วนใหญ่ โมเดลขนาดใหญ่และกลม (ในโหมดกลวงน้ำหนักเบา) ช่วยประหยัดวัสดุและเวลา</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>เปิดใช้น้ำหนักเบา</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>ความหนาแน่นของไส้ในภายในวัตถุ ยิ่งสูงวัตถุยิ่งแข็งแรง แต่ปริมาณเส้นพลาสติกและเวลาพิมพ์ก็เพิ่มขึ้นด้วย</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>รูปแบบโครงสร้างไส้ใน แบบเส้นตรงพิมพ์เร็วแต่แข็งแรงน้อยกว่า แบบรังผึ้งและเกลียวพิมพ์ช้ากว่าแต่แข็งแรงกว่า แบบวงกลมซ้อนแข็งแรงน้อยกว่า แต่เมื่อใช้วัสดุโปร่งใสจะไม่เห็นเส้นไส้ในที่ด้านข้าง</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>กำหนดอัตราการซ้อนทับระหว่างไส้ในกับผนังนอกตามเส้นผ่านศูนย์กลางหัวฉีด เพื่อให้ทั้งสองยึดกันแน่นและลดรูพรุน</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>กำหนดความหนาการซ้อนทับ (mm) ระหว่างไส้ในกับผนังนอกตามเส้นผ่านศูนย์กลางหัวฉีด เพื่อให้ทั้งสองยึดกันแน่นและลดรูพรุน</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>บาง</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>หนา</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>คำนวณความสูงชั้นตามมุมระหว่างชั้น ยิ่งมุมกว้าง ความสูงชั้นยิ่งน้อยและจำนวนชั้นยิ่งมาก</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>ความสูงของแต่ละชั้นที่พิมพ์ ยิ่งสูงยิ่งพิมพ์เร็วแต่ความละเอียดยิ่งต่ำ</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>ความสูงการพิมพ์ของชั้นแรก มักสูงกว่าชั้นอื่นเพื่อให้วัตถุยึดติดฐานพิมพ์ได้ดีขึ้น</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>ความหนาของผนังนอกในแนวนอน ยิ่งหนาวัตถุยิ่งแข็งแรง แต่ปริมาณเส้นพลาสติกและเวลาพิมพ์ก็เพิ่มขึ้นด้วย</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 ชั้น</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>ความหนาด้านบนของผนังนอกในแนวตั้ง เมื่อไส้ในไม่พอหรือไม่มี การเพิ่มความหนาด้านบนช่วยกันไม่ให้ด้านบนยุบ</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>ความหนาด้านล่างของผนังนอกในแนวตั้ง</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 ชั้น</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>ความเร็วโดยรวมขณะพิมพ์ โดยทั่วไปยิ่งช้าคุณภาพงานพิมพ์ยิ่งดี</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>ระยะดึงกลับเส้นพลาสติก ระยะที่เหมาะสมช่วยป้องกันการเกิดเส้นใย</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>ความเร็วในการดึงกลับ</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>ความเร็วการพิมพ์ผนังนอก การเพิ่มความเร็วทำให้พิมพ์เร็วขึ้น แต่คุณภาพอาจลดลง</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>ความเร็วการพิมพ์เส้นรอบนอกสุดของผนัง ปรับเพื่อปรับแต่งคุณภาพภายนอกของผนัง</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>ความเร็วการพิมพ์ผนังที่มีรัศมีน้อยกว่า 6.5 mm ปกติช้ากว่าผนังทั่วไป ทำให้ชิ้นส่วนเล็กมีเวลาเย็นตัวนานขึ้นและเสียรูปน้อยลง</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>ความเร็วการพิมพ์ไส้ในภายในวัตถุ</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>ความเร็วการพิมพ์ชั้นบนสุดของวัตถุ</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>ความเร็วการพิมพ์ไส้ในเมื่อพิมพ์ชั้นบนและชั้นล่าง</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>ความเร็วการพิมพ์เส้นทางสะพาน ต้องปรับตามชนิดเส้นพลาสติกเพื่อไม่ให้สะพานยุบ</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>ความเร็วการเคลื่อนที่ของหัวฉีดโดยไม่ฉีด หากเร็วเกินไปเครื่องอาจสั่น หากช้าเกินไปอาจเกิดเส้นใย</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>ความเร็วการพิมพ์ชั้นแรก มักช้ากว่าปกติ ช่วยให้วัตถุยึดติดฐานพิมพ์ได้ดีขึ้น</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>ความเร็วการดึงกลับเส้นพลาสติก ต้องปรับตามชนิดเส้นพลาสติกเพื่อป้องกันเส้นใย</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>ความเร็วในการเติมเส้นพลาสติกกลับหลังดึงกลับ</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>เมื่อพิมพ์ชั้นปิดด้านบนของวัตถุ หัวฉีดจะเคลื่อนที่ที่ความสูงเดิมด้วยหัวฉีดที่ร้อนเพื่อรีดผิวด้านบนให้เรียบขึ้น</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>เปิดใช้การรีดผิวหน้า</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>ความเร็วการเคลื่อนที่ของหัวฉีดขณะรีด</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>ความเร็วการรีด</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>ความถี่ของเส้นการรีด ยิ่งค่าน้อยหัวฉีดยิ่งเคลื่อนที่ถี่ ยิ่งค่ามากยิ่งห่าง</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>ความกว้างเส้นการรีด</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>ยิ่งเกณฑ์รายละเอียดต่ำงานพิมพ์ยิ่งละเอียด แต่จะไม่ละเอียดเกินภาพต้นฉบับ</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>พิมพ์ผนังเพื่อขจัดพลาสติกส่วนเกินก่อนเปลี่ยนหัวฉีด</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>ตั้งค่ามุมของผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>มุมผนัง</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>Set the X axis position of the cleaning wall</source>
        <translation>ตั้งค่าตำแหน่งแกน X ของผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>ตำแหน่งแนวนอน (แกน X)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>ตั้งค่าตำแหน่งแกน Y ของผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>ตำแหน่งแนวตั้ง (แกน Y)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>ตั้งค่าขนาดแกน X ของผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>ความกว้างผนัง</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>ตั้งค่าขนาดแกน Y ของผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>ความลึกผนัง</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>ผนังทำความสะอาดหัวฉีด 1</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>ผนังทำความสะอาดหัวฉีด 2</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>เปิดการตรวจจับส่วนยื่นและสะพาน เพื่อให้ส่วนสะพานยุบน้อยลง ส่วนสะพานลอยอยู่ตรงกลาง มีเพียงจุดเริ่มและจุดสิ้นสุดที่มีเส้นทางพิมพ์รองรับ</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>อัตราการฉีดเมื่อพิมพ์เส้นทางสะพาน ปรับตามอุณหภูมิและชนิดเส้นพลาสติกเพื่อลดการยุบของสะพาน</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>อัตราการฉีดสะพาน</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>เมื่อใช้หัวฉีดคู่ การเปิดควบคุมอุณหภูมิขณะพักจะคงความร้อนของหัวฉีดที่ไม่ได้ใช้ไว้ แนะนำให้เปิดเมื่อพิมพ์วัตถุขนาดใหญ่</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>หัวฉีดซัพพอร์ต</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>พิมพ์ซัพพอร์ตเพิ่มเพื่อรองรับส่วนที่ยื่นลอยของวัตถุ ซัพพอร์ตใช้ช่วยการพิมพ์เท่านั้นและจะถูกถอดออกหลังพิมพ์เสร็จ</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>เปิดใช้ซัพพอร์ต</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>ตั้งความหนาแน่นชั้นล่างเป็น 100% เพื่อเพิ่มความแข็งแรงของซัพพอร์ต</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>เปิดใช้ฐานซัพพอร์ต</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>รูปแบบโครงสร้างซัพพอร์ต แบบเส้นตรงใช้กันทั่วไปและถอดง่าย แบบเส้นขอบตรงเหมาะกับพื้นผิวเรียบที่ยื่นลอยขนาดใหญ่ ส่วนแบบรังผึ้งค่อนข้างแข็งแรงและไม่ฉีกขาดง่ายเมื่อถอด</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>ประเภทซัพพอร์ต</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>ความหนาแน่นของเส้นทางซัพพอร์ต ยิ่งหนาแน่นซัพพอร์ตยิ่งมั่นคง แต่ถอดยากขึ้น</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>ความหนาแน่นซัพพอร์ต</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>ขอบเขตชิ้นส่วนเล็กสำหรับซัพพอร์ต</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>ความเร็วการพิมพ์โครงสร้างซัพพอร์ต แนะนำให้ใช้ความเร็วต่ำเพื่อให้ยึดติดโมเดลได้ดี</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>ความเร็วซัพพอร์ต</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>มุมที่วัตถุเริ่มสร้างซัพพอร์ต เมื่อมุมระหว่างพื้นผิวที่ยื่นลอยกับแกน Z เกินค่าที่ตั้ง จะสร้างซัพพอร์ตที่พื้นผิวนั้น ตั้งเป็น 0 จะสร้างซัพพอร์ตทุกพื้นผิวที่ยื่นลอย ตั้งเป็น 90 จะไม่สร้างซัพพอร์ตเลย</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>เกณฑ์ส่วนยื่น</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>ตั้งค่าอัตราการฉีดซัพพอร์ต</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>อัตราการฉีดซัพพอร์ต</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>ระยะห่างระหว่างซัพพอร์ตกับวัตถุในแนวนอน ระยะมากทำให้แยกซัพพอร์ตออกง่าย ระยะน้อยทำให้วัตถุยุบยาก</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>ระยะห่างซัพพอร์ต</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>ตั้งค่ามุมการพิมพ์ของซัพพอร์ต</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>มุมซัพพอร์ต</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>ขยายซัพพอร์ตในแนวนอน ทำให้วัตถุที่มีเพียงซัพพอร์ตรองรับหล่นยากขึ้น</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>ขยายซัพพอร์ต</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>ตั้งค่าขอบเขตชิ้นส่วนเล็กสำหรับซัพพอร์ต เมื่อพื้นที่วัตถุน้อยกว่าหรือเท่ากับขอบเขตนี้ ซัพพอร์ตจะถือว่าวัตถุเป็นชิ้นส่วนเล็ก</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>ขอบเขตชิ้นส่วนเล็กสำหรับซัพพอร์ต</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>พิมพ์ฐานรองที่ด้านล่างของวัตถุ เหมาะกับรูปทรงที่ยึดติดฐานพิมพ์ได้ยาก</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>เปิดใช้แพฐาน</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>รูปแบบโครงสร้างฐาน ฐานแบบเส้นตรงค่อนข้างมั่นคง ฐานแบบตารางแยกออกจากวัตถุและฐานพิมพ์ได้ง่ายกว่า</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>ประเภทแพฐาน</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>การเพิ่มความหนาแน่นช่วยเพิ่มการยึดเกาะของแพฐาน</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>ความหนาแน่นแพฐาน</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>ระยะห่างระหว่างฐานกับวัตถุในแนวตั้ง ยิ่งน้อยยิ่งยึดกันแน่น ยิ่งมากยิ่งแยกฐานออกได้ง่าย</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>ระยะห่างแพฐาน</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>ตั้งค่าอัตราการฉีดแพฐาน</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>อัตราการฉีดแพฐาน</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>เพิ่มความกว้างแนวนอนของแพฐาน เพื่อให้ด้านที่สั้นของวัตถุยึดติดฐานพิมพ์ได้ง่ายขึ้น</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>ขยายแพฐาน</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>รูปทรงของแพฐาน</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>รูปทรงแพฐาน</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>สี่เหลี่ยมผืนผ้า</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>รูปหลายเหลี่ยมนูน</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>พิมพ์ขอบยึดรอบด้านล่างของวัตถุ ส่วนเสริมนี้จะยึดติดกับฐานพิมพ์</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>เปิดใช้ขอบยึด</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>ขนาดขอบด้านล่าง (ระยะที่ชั้นล่างสุดของวัตถุขยายออกไปด้านนอก) ยิ่งใหญ่ฐานกับวัตถุยิ่งยึดกันแน่น</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>ความกว้างขอบยึด</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>เมื่อหัวฉีดเคลื่อนที่ จะเริ่มดึงกลับเมื่อระยะเคลื่อนที่ยาวพอเท่านั้น การเพิ่มเกณฑ์ช่วยไม่ให้มอเตอร์ป้อนสึกหรอเส้นพลาสติกจากการดึงกลับมากเกินไป แต่อาจเกิดเส้นใยมากขึ้น</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>เมื่อพิมพ์แต่ละชั้น หัวฉีดจะข้ามวัตถุที่พิมพ์แล้วโดยอัตโนมัติเพื่อไม่ให้ชนวัตถุและลดผลกระทบต่อคุณภาพ</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>ยกหัวฉีดเฉพาะเมื่อ
ข้ามวัตถุที่พิมพ์แล้ว</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>บังคับให้ดึงกลับทุกครั้งที่เคลื่อนที่ในแกน Z</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>ยกหัวฉีดขึ้นระหว่างดึงกลับ ในบางกรณีช่วยลดเส้นใย</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>หลังดึงกลับ จะเติมเส้นพลาสติกกลับและเพิ่มอีกเล็กน้อย หากเส้นพลาสติกไม่พอที่จุดเริ่มเส้นทางพิมพ์ จะเพิ่มปริมาณการเติม</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>ดึงกลับเส้นพลาสติกเมื่อเริ่มพิมพ์แต่ละชั้น ช่วยลดเม็ดพลาสติกเมื่อเปลี่ยนชั้น</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>การเคลื่อนที่ของหัวฉีดภายในเส้นขอบเดียวกันจะไม่ดึงกลับ เพื่อไม่ให้มอเตอร์ป้อนสึกหรอเส้นพลาสติก แต่อาจเกิดเส้นใยมากขึ้น</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>ไม่ดึงกลับหลังพิมพ์ผนังนอกของแต่ละชั้น</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>ปรับปริมาณเส้นพลาสติกของผนังนอก หากผนังเสียรูปเพราะฉีดมากเกินให้ลดลง หากผนังมีรอยร้าวเล็กให้เพิ่มขึ้น</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>ปรับปริมาณการฉีดของการเติมผนังบาง การเติมที่กว้างเพียงหนึ่งเส้นทางพิมพ์ถือเป็นการเติมผนังบาง</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>ปรับปริมาณเส้นพลาสติกของไส้ใน การลดช่วยประหยัดเส้นพลาสติกและป้องกันรอยนูนเล็กที่รอยต่อกับผนัง แต่ลดมากเกินไปจะทำให้วัตถุไม่แข็งแรงหรือด้านบนยุบง่าย</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>ปรับปริมาณเส้นพลาสติกที่ใช้เติมชั้นบนสุดของวัตถุ</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>ปรับปริมาณเส้นพลาสติกของชั้นบนและชั้นล่างของวัตถุ</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>ผนังเท่านั้น</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>ไส้ในเท่านั้น</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 ชั้น</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>ชั้นเสริมแรงด้วยหัวฉีด 2 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>เปิด/ปิดพัดลม
เพิ่มคุณภาพการพิมพ์ด้วยการระบายความร้อนหรือให้ความร้อน</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>เป่าลมร้อนขณะพิมพ์เพื่อป้องกันวัตถุแตกร้าวหรือบิดงอ</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>เร่งการเย็นตัวและขึ้นรูปขณะพิมพ์เพื่อป้องกันวัตถุย้อย</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>พัดลมทำความร้อน</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>พัดลมทำความร้อนหัวฉีด</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>เป่าลมร้อนขณะพิมพ์เพื่อป้องกันวัตถุแตกร้าว</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>พัดลมระบายความร้อนหัวฉีด</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>ความเร็วของพัดลมระบายความร้อน</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>เปิดพัดลมระบายความร้อนเมื่อการพิมพ์ถึงความสูงที่กำหนด</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>เปิดพัดลมระบายความร้อนเมื่อการพิมพ์ถึงชั้นที่กำหนด</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>เมื่อหัวฉีดเคลื่อนที่ จะหลบส่วนที่พิมพ์แล้วที่ความสูงเดียวกัน เพื่อป้องกันการเสียรูปเมื่อข้ามวัตถุ แต่การอ้อมจะเพิ่มเวลาพิมพ์</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>ตั้งค่าระยะร่นของรูปทรงแต่ละชั้นด้านใน</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>ตั้งค่าการชดเชยรูปทรงแต่ละชั้นของวัตถุ ค่าบวกเพิ่มพื้นที่รูปทรง ค่าลบลดพื้นที่รูปทรง</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>ตั้งค่าการชดเชยแต่ละชั้นของวัตถุ ค่าบวกเพิ่มพื้นที่รู ค่าลบลดพื้นที่รู</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>เปิดเพื่อเร่งการพิมพ์</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>ความเร่ง</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>ความเร่งเมื่อพิมพ์ผนัง</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>ความเร่งผนัง</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>ความเร่งเมื่อพิมพ์ผิวผนัง</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>ความเร่งผิวผนัง</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>ความเร่งเมื่อพิมพ์ไส้ใน</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>ความเร่งไส้ใน</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>ที่รอยต่อเส้นขอบ ปรับปริมาณการฉีด ความเร่ง และการลดความเร็วโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>ปรับเทียบฐานพิมพ์อัตโนมัติเมื่อร้อนแล้ว</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>ความกว้างแนวนอนของเส้นไส้ในหนึ่งเส้น</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>ความกว้างแนวนอนของเส้นผนังหนึ่งเส้น</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>ความกว้างแนวนอนของเส้นบน/ล่าง</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>ตัวคูณความกว้างเส้นชั้นแรก การเพิ่มตัวคูณช่วยเพิ่มการยึดเกาะกับฐาน</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-ผนังก่อนไส้ใน: เพื่อให้ขอบนอกของผนังแม่นยำขึ้น จะพิมพ์ผนังก่อนแล้วจึงพิมพ์ไส้ใน&lt;/p&gt;&lt;p&gt;-ไส้ในก่อนผนัง: เพื่อให้ผนังกับไส้ในยึดกันแน่นขึ้น จะพิมพ์ไส้ในก่อนแล้วจึงพิมพ์ผนัง แต่เมื่อพิมพ์วัตถุที่มีผนังน้อย ลายไส้ในอาจมองทะลุเห็นได้&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>ลำดับการพิมพ์</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>ผนังก่อนไส้ใน</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>ไส้ในก่อนผนัง</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>ระยะร่นของอิงค์เจ็ตสีจากผิววัตถุ
การลดระยะระหว่างจุดหมึกกับเส้นขอบวัตถุช่วยเพิ่มความอิ่มตัวของสี ระยะที่เหมาะสมยังช่วยลดสีเลอะและสีซีดที่ผิว</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>ความหนาของอิงค์เจ็ตสีที่พิมพ์บนผิววัตถุ การเพิ่มความหนาช่วยเพิ่มความอิ่มตัวของสี</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>ปรับปริมาณหมึกสี (C)</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>ปรับปริมาณหมึกสี (M)</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>ปรับปริมาณหมึกสี (Y)</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>ปรับปริมาณหมึกสี (K)</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>ปรับขนาดผนังทำความสะอาดของอิงค์เจ็ตสี</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>ขนาดผนังทำความสะอาดของอิงค์เจ็ตสี การเพิ่มขนาดช่วยเสริมความแข็งแรงของผนัง</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>ขนาดผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>เส้นผ่านศูนย์กลางหัวฉีด</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>ประเภทหัวฉีด</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>การกำหนดค่าหัวฉีด 2</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>รุ่นหัวฉีด 2</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>เมื่อเปิดอิงค์เจ็ตสี เส้นพลาสติกส่วนเกินจะถูกขูดออกจากหัวฉีดโดยอัตโนมัติและกลายเป็นผนังทำความสะอาด</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>พิมพ์สี (ใช้ผนังทำความสะอาดหัวฉีด)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>พิมพ์พร้อมกัน</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>ปรับคุณภาพสี</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>คุณภาพสี</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>พิมพ์เร็วขึ้นหรือประหยัดหมึก</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>เหมาะสำหรับการพิมพ์ทั่วไป</translation>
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
        <source>layers</source>
        <translation>ชั้น</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>ความสูงชั้น %1 แนะนำ %2 ชั้น (1~%3 ชั้น)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>ความสูงชั้น %1 แนะนำ %2 ชั้น (0~%3 ชั้น)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>เส้นตรง (พิมพ์เร็วแต่ความแข็งแรงต่ำ)
รังผึ้ง (ความแข็งแรงปานกลาง)
ไจรอยด์ (ความแข็งแรงสูง)
โครงสร้างเซลล์ (ความแข็งแรงสูง)
วงกลมซ้อน (เหมาะกับเส้นพลาสติกยืดหยุ่น)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>เวอร์ชันเฟิร์มแวร์ &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>ความสูงชั้น2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>ความหนาแน่นของไส้ใน2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>ผนัง2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>ความเร็วการพิมพ์2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>อุณหภูมิ2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>ระยะดึงกลับ2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>ความเร็วดึงกลับ2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>ประเภทไส้ใน2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>ทำให้รอยต่ออยู่ใกล้ร่องของเส้นขอบมากที่สุด</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>กระจายตำแหน่งรอยต่อแบบสุ่ม</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>วัตถุกับผนังทำความสะอาดซ้อนทับกัน โปรดปรับขนาดหรือย้ายวัตถุ</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังประมวลผล...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>เพิ่มไฟล์</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>บันทึกเป็น (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>กำลังบันทึกไฟล์...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>ไม่สามารถบันทึกไฟล์พิมพ์ไปที่ %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>กำลังสไลซ์</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>ไม่สามารถทำให้โมเดลกลวงได้ หยุดการสไลซ์แล้ว</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>กำลังเขียนเฟิร์มแวร์ของเครื่องพิมพ์ โปรแกรมจะปิดเมื่อเสร็จสิ้น</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>กำลังบันทึกไฟล์ โปรแกรมจะปิดเมื่อเสร็จสิ้น</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>ไม่ได้บันทึกไฟล์ โปรแกรมยังคงเปิดอยู่</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>กำลังส่งงานพิมพ์ไปยังเครื่องพิมพ์ โปรดรอจนกว่าจะส่งเสร็จ หรือยกเลิกการส่ง</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>ไม่สามารถสร้างไส้ในแบบเซลล์ได้ หยุดการสไลซ์แล้ว</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-สี่เหลี่ยมผืนผ้า: ใช้พื้นที่สี่เหลี่ยมที่สร้างตามรูปทรงชั้นแรกของวัตถุเป็นแพฐาน&lt;/p&gt;&lt;p&gt;-รูปหลายเหลี่ยมนูน: ใช้พื้นที่รูปหลายเหลี่ยมนูนที่สร้างตามรูปทรงชั้นแรกของวัตถุเป็นแพฐาน&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>ระยะร่นของอิงค์เจ็ตสีจากผิววัตถุ
การลดระยะระหว่างจุดหมึกกับเส้นขอบวัตถุช่วยเพิ่มความอิ่มตัวของสี ระยะที่เหมาะสมยังช่วยลดสีเลอะและสีซีดที่ผิว </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>ความเร็วในการเติมเส้นพลาสติกกลับหลังดึงกลับ</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 ชั้น</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>พิมพ์ฐานสี่เหลี่ยมที่ด้านล่างของวัตถุ เหมาะกับรูปทรงที่ยึดติดฐานพิมพ์ได้ยาก</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>ปรับตำแหน่งรอยต่อบนเส้นขอบของโมเดล</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>เป่าลมร้อนขณะพิมพ์เพื่อป้องกันวัตถุแตกร้าว</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>ช่วยระบายความร้อนขณะพิมพ์เพื่อป้องกันเส้นพลาสติกติดขัด</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>เร่งการเย็นตัวและขึ้นรูปขณะพิมพ์เพื่อป้องกันวัตถุย้อย</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>อุณหภูมิที่หัวฉีด 2 ใช้พิมพ์ชั้นแรก เส้นพลาสติกบางชนิดต้องพิมพ์ชั้นแรกที่อุณหภูมิสูงขึ้นเพื่อให้ยึดติดฐานพิมพ์ได้แน่น</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>ไม่มีข้อมูล</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>ทองแดง</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>สแตนเลส</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>เหล็กชุบแข็ง</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>เหล็กชุบแข็ง อุณหภูมิสูง</translation>
    </message>
</context>
</TS>
