<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>เครื่องพิมพ์ของฉัน</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>จัดการเครื่องพิมพ์...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>เพิ่มอุปกรณ์ (โหมด AP)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>จัดการเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>เครื่องพิมพ์ของฉัน</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>เลือกเครื่องพิมพ์ DEZadiderar Series ที่ต้องการสไลซ์จากรายการ</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>เครื่องพิมพ์ 3 มิติแบบตั้งโต๊ะ</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>ซีรีส์ Color</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>ซีรีส์ Pro</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>ซีรีส์ mini</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>ซีรีส์ nano</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>ซีรีส์ Jr.</translation>
    </message>
</context>
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>(Offline)</source>
        <translation>(ออฟไลน์)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>ไม่ได้เชื่อมต่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>เพิ่มอุปกรณ์ (โหมด AP)</translation>
    </message>
</context>
</TS>
