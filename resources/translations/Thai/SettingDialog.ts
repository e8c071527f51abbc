<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>การตั้งค่าความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>อนุญาตให้ส่งสถิติการใช้งานและเครื่องพิมพ์ไปยัง DEZadiderar เพื่อช่วยปรับปรุงผลิตภัณฑ์และบริการ</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>การสไลซ์</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>จัดตำแหน่งอัตโนมัติ</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>นำเข้าวัตถุพร้อมจัดตำแหน่งอัตโนมัติ</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>เปลี่ยนการตั้งค่านี้ได้เมื่อพื้นที่ทำงานว่างเท่านั้น</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>วางลงฐานอัตโนมัติ</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>ลดจำนวนพื้นผิวอัตโนมัติ</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>เปิดการลดพื้นผิวเมื่อโมเดลมีพื้นผิวมากกว่า</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>พื้นผิว</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>ซ่อมแซมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>เปิดการซ่อมแซมอัตโนมัติเมื่อนำเข้าวัตถุ</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>ตัวแก้ไข</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>สกุลเงิน</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>คุณสมบัติเส้นพลาสติกหัวฉีด 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>คุณสมบัติเส้นพลาสติกหัวฉีด 2</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>ราคา</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>น้ำหนัก</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>ความยาว</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>ต้นทุนต่อเมตร</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>ราคาหมึก</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>ต้นทุน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>พื้นฐาน</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
</context>
</TS>
