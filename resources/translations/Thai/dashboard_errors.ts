<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>สายด่วนบริการลูกค้า：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>เว็บไซต์บริการลูกค้า：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>ความร้อนผิดพลาด
โปรดปิดเครื่องพิมพ์และติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>ความร้อนผิดพลาด
โปรดปิดเครื่องพิมพ์และติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>ความร้อนผิดพลาด
โปรดปิดเครื่องพิมพ์และติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>ความร้อนผิดพลาด
โปรดปิดเครื่องพิมพ์และติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>ความร้อนผิดพลาด
โปรดปิดเครื่องพิมพ์และติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>ความร้อนผิดพลาด
โปรดปิดเครื่องพิมพ์และติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>ตลับ 1 ผิดพลาด
โปรดถอดตลับออกแล้วใส่ใหม่
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>ตลับ 2 ผิดพลาด
โปรดถอดตลับออกแล้วใส่ใหม่
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>ตลับ 1 ผิดพลาด
โปรดถอดตลับออกแล้วใส่ใหม่
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>ตลับ 2 ผิดพลาด
โปรดถอดตลับออกแล้วใส่ใหม่
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>ไม่พบตลับ 1 โปรดใส่ตลับ
รหัสข้อผิดพลาด: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>ไม่พบตลับ 2 โปรดใส่ตลับ
รหัสข้อผิดพลาด: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>ตลับ 1 ไม่มีเส้นพลาสติกเหลืออยู่ โปรดเปลี่ยนตลับ 1 ก่อนพิมพ์
รหัสข้อผิดพลาด: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>ตลับ 2 ไม่มีเส้นพลาสติกเหลืออยู่ โปรดเปลี่ยนตลับ 2 ก่อนพิมพ์
รหัสข้อผิดพลาด: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>มอเตอร์เครื่องพิมพ์ผิดพลาด (แกน X)
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>มอเตอร์เครื่องพิมพ์ผิดพลาด (แกน Y)
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>มอเตอร์เครื่องพิมพ์ผิดพลาด (แกน Z)
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>หน่วยความจำผิดพลาด โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>ฝาด้านบนของเครื่องพิมพ์เปิดอยู่ โปรดปิดฝาด้านบน</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>ประตูด้านหน้าของเครื่องพิมพ์เปิดอยู่ โปรดปิดประตูด้านหน้า</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>ไม่สามารถอ่าน/เขียนหน่วยความจำแฟลชได้
รหัสข้อผิดพลาด: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>ไม่สามารถอ่าน/เขียนหน่วยความจำในหัวฉีดได้
รหัสข้อผิดพลาด: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>โมดูลหัวฉีดไม่รองรับ
ปิดเครื่องพิมพ์ ติดตั้งโมดูลหัวฉีดที่รองรับ แล้วเปิดเครื่องพิมพ์ใหม่
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>เครื่องพิมพ์ผิดพลาด
รหัสข้อผิดพลาด: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>อัปเดตเฟิร์มแวร์ผิดพลาด
โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>เส้นพลาสติกติด! โปรดตรวจสอบหัวฉีด 1 และทำความสะอาดหัวฉีด</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>เส้นพลาสติกติด! โปรดตรวจสอบหัวฉีด 2 และทำความสะอาดหัวฉีด</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>หน่วยเก็บข้อมูลผิดพลาด
โปรดปิดเครื่องพิมพ์และติดต่อศูนย์บริการ
รหัสข้อผิดพลาด: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>ใส่ตลับ 1 ไม่ถูกต้อง
โปรดใส่ตลับ 1 ใหม่ที่เครื่องพิมพ์ (&quot;Unload Filament&quot; แล้ว &quot;Load Filament&quot;)
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>ใส่ตลับ 2 ไม่ถูกต้อง
โปรดใส่ตลับ 2 ใหม่ที่เครื่องพิมพ์ (&quot;Unload Filament&quot; แล้ว &quot;Load Filament&quot;)
หากยังผิดพลาดอยู่ โปรดติดต่อศูนย์บริการ</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>ไฟล์นี้พิมพ์ได้ด้วย:</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>หน่วยความจำผิดพลาด โปรดยกเลิกงานแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>ไม่พบการ์ด SD งานพิมพ์ถูกยกเลิกแล้ว
โปรดใส่การ์ด SD ที่มากับเครื่องพิมพ์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>ตลับ 1 ใกล้หมดแล้ว โปรดเปลี่ยนตลับใหม่หากมี</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>ตลับ 2 ใกล้หมดแล้ว โปรดเปลี่ยนตลับใหม่หากมี</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>ตลับ 1 ไม่ถูกต้องหรือชำรุด โปรดเปลี่ยนตลับ 1</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>ตลับ 2 ไม่ถูกต้องหรือชำรุด โปรดเปลี่ยนตลับ 2</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>เส้นพลาสติกในตลับ 1 เหลือน้อย</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>เส้นพลาสติกในตลับ 2 เหลือน้อย</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>ตลับ 1 ไม่มีเส้นพลาสติกเหลืออยู่ โปรดเปลี่ยนตลับ 1 ทันที</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>ตลับ 2 ไม่มีเส้นพลาสติกเหลืออยู่ โปรดเปลี่ยนตลับ 2 ทันที</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>ตรวจพบข้อผิดพลาดที่ WiFi Box โปรดรีสตาร์ททั้ง VOZazaro และ WiFi Box ก่อนดำเนินการต่อ</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>พัดลมทำความร้อนหมดเวลา
รหัสข้อผิดพลาด: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>อุณหภูมิพัดลมทำความร้อนผิดปกติ
รหัสข้อผิดพลาด: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>กำลังอัปเดตเฟิร์มแวร์เครื่องพิมพ์
ห้ามปิดเครื่องพิมพ์ในขณะนี้!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>โปรดดูคู่มือผู้ใช้และ www.vozazaro.example สำหรับปัญหา 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>กำลังสแกน โปรดลองอีกครั้งหลังงานปัจจุบันเสร็จสิ้น</translation>
    </message>
</context>
</TS>
