<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>ใช้การตั้งค่าที่แก้ไข</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>ซื้อเลย</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>ไม่ต้องแสดงอีกวันนี้</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>พบปัญหาในโมเดล
ต้องการให้ VOZazaro ซ่อมแซมวัตถุอัตโนมัติหรือไม่</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>การสไลซ์ล้มเหลว
โปรดตรวจสอบประเภทไฟล์โมเดลแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>โปรดทำความสะอาดหัวพิมพ์
ขอแนะนำให้ทำความสะอาดหัวฉีดของเครื่องพิมพ์ทุกๆ 25 ชั่วโมงการพิมพ์ ต้องการทำตอนนี้หรือไม่

หมายเหตุ: การบำรุงรักษาหัวฉีดอย่างสม่ำเสมอเป็นสิ่งจำเป็นเพื่อยืดอายุหัวพิมพ์และรักษาคุณภาพงานพิมพ์</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>หากไม่มีแผนจะพิมพ์เป็นเวลา 24 ชั่วโมงขึ้นไป ขอแนะนำให้ถอดตลับหมึกออกจากเครื่องพิมพ์และปิดฝาตลับ เพื่อป้องกันหมึกแห้งและยืดอายุการใช้งาน

เมื่อจะพิมพ์อีกครั้ง อย่าลืมปรับเทียบเครื่องหลังจากใส่ตลับหมึกกลับเข้าไป
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>หมึกไม่พอ โปรดเปลี่ยนตลับหมึก (§)</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>พบปัญหาในโมเดล
ตรวจพบรูในเมชของโมเดล ซึ่งอาจส่งผลต่อคุณภาพงานพิมพ์</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>วัสดุที่ใส่ในหัวฉีดทั้งสองเข้ากันได้ไม่ดี ต้องการใช้การตั้งค่าวัสดุนี้หรือไม่</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>ความสูงชั้นน้อยเกินไป อาจเกิดปัญหาขณะสไลซ์ ต้องการดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>โปรดทำความสะอาดหัวพิมพ์</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>ขอแนะนำให้ทำความสะอาดหัวฉีดของเครื่องพิมพ์ทุกๆ 25 ชั่วโมงการพิมพ์ ต้องการทำตอนนี้หรือไม่</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>ขอแนะนำให้ทำความสะอาดหัวฉีดของเครื่องพิมพ์ทุกๆ 15 ชั่วโมงการพิมพ์ ต้องการทำตอนนี้หรือไม่</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>หมายเหตุ: การบำรุงรักษาหัวฉีดอย่างสม่ำเสมอเป็นสิ่งจำเป็นเพื่อยืดอายุหัวพิมพ์และรักษาคุณภาพงานพิมพ์</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>หากไม่มีแผนจะพิมพ์เป็นเวลา 24 ชั่วโมงขึ้นไป ขอแนะนำให้ถอดตลับหมึกออกจากเครื่องพิมพ์และปิดฝาตลับ เพื่อป้องกันหมึกแห้งและยืดอายุการใช้งาน </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>เพื่อป้องกันไม่ให้ตลับหมึกแห้งขณะพิมพ์โมเดลที่ไม่ใช้หมึก โปรดถอดตลับหมึกออกและปิดฝาสำหรับจัดเก็บ เพื่อป้องกันหมึกแห้งและยืดอายุการใช้งานเมื่อไม่ได้ใช้</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>G-code มีการตั้งค่าอุณหภูมิที่ไม่รองรับ</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>คุณสามารถพิมพ์ด้วยการตั้งค่าที่เราแก้ไขแล้ว</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>จะเปลี่ยนเป็น</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>ฐานความร้อน</translation>
    </message>
</context>
</TS>
