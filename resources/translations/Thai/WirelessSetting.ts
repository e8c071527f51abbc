<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>เครื่องพิมพ์ไม่ว่าง โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>เลือกเครือข่าย</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>เลือกเครือข่าย</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>เลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           อุปกรณ์อื่นกำลังใช้งานอยู่...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           กำลังรับงาน...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           กำลังรับงาน...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 ไม่สามารถเชื่อมต่อกับ %2 ได้</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>พบ %1</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ คุณสามารถเชื่อมต่อกับอุปกรณ์นี้ในโหมด AP ได้โดยไม่ต้องมีเครือข่ายไร้สาย</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ ตั้งค่าอุปกรณ์ของคุณเป็นโหมดอุปกรณ์แล้ว

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- อัปเดตอุปกรณ์ให้เป็นปัจจุบันได้ยาก</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- ไม่สามารถใช้อินเทอร์เน็ตได้ในโหมดนี้</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ ตั้งค่าอุปกรณ์ของคุณเป็นโหมด AP แล้ว&lt;/p&gt;&lt;p&gt;- ขณะเชื่อมต่อกับอุปกรณ์นี้ คุณจะไม่สามารถใช้อินเทอร์เน็ตได้&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;ห้าม&lt;/span&gt;ปิด WiFi Box ในขณะนี้!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;เชื่อมต่อ WiFi Box และอินเทอร์เน็ตได้พร้อมกัน&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>เพิ่มเครือข่ายอื่น</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>โหมด AP</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>ก่อนสลับ โปรดเตรียม:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>เปลี่ยนชื่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>เชื่อมต่อเครือข่ายใหม่</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>เชื่อมต่อเครือข่ายนี้ไม่ได้</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>เชื่อมต่อ WiFi Box โดยไม่ต้องมีเครือข่ายไร้สาย
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>เครือข่ายที่เชื่อมต่อ (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>รุ่นเครื่องพิมพ์ที่เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>กำลังเชื่อมต่อ ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>กำลังเชื่อมต่อกับอุปกรณ์ของคุณ...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>ดำเนินการตั้งค่าต่อหรือไม่?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>เชื่อมต่อโดยตรง (โหมด AP)</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP อุปกรณ์</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>สถานะอุปกรณ์</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>ป้อนข้อมูลเครือข่าย</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>ป้อนชื่อเครือข่าย (SSID) ที่นี่</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>ป้อนรหัสผ่านที่นี่...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>อัปเกรด FW</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>เริ่มต้น</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>เกตเวย์</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>ตั้งชื่อใหม่ให้อุปกรณ์ของคุณ</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>ชื่อเครือข่ายไร้สาย (SSID) ของคุณ</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>รหัสผ่านเครือข่ายไร้สายของคุณ</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>อย่างไรก็ตาม...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>ประเภท IP</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>ในโหมดอุปกรณ์ คุณสามารถ:</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>อัปเดตเฟิร์มแวร์ของ WiFi Box ให้เป็นปัจจุบันได้ยาก</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>อัปเดตเฟิร์มแวร์ของ WiFi Box ให้เป็นปัจจุบันได้ยาก</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>อัปเดตเฟิร์มแวร์ WiFi Box ให้เป็นปัจจุบันอยู่เสมอ</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>กำลังค้นหาเครือข่าย ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>การเชื่อมต่อขาดหายระหว่างการตั้งค่า</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>จัดการงาน</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>ไว้คราวหน้า</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>ไม่ ฉันต้องการใช้เครือข่ายของฉัน</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>พอร์ตเครือข่าย</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>สถานะเครือข่าย</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>ซับเน็ตมาสก์</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>โหมดเครือข่าย</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>มีอัปเดตใหม่พร้อมใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>งานถัดไป</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>ไม่มีงานในขณะนี้</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>โปรดตรวจสอบรหัสผ่านแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>ชื่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>S/N เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>ชื่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>สลับเป็นโหมด AP</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>ตั้งค่าเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>แสดงการตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>เวลาของระบบ</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>ชื่อเครือข่ายและรหัสผ่านใช้ได้เฉพาะตัวอักษร ตัวเลข และเครื่องหมายของตัวอักษรยุโรปตะวันตกเท่านั้น</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>เกิดปัญหาในการเชื่อมต่อกับอุปกรณ์ของคุณ โปรดตรวจสอบว่าอุปกรณ์อยู่ใกล้ๆ และเสียบปลั๊กไฟแล้ว</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>อัปเดตทันที</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>การเชื่อมต่อ USB</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>อัปเดต WiFi Box ตอนนี้เพื่อประสิทธิภาพและความเสถียรที่ดียิ่งขึ้น</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>กำลังอัปเดต WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>เวลาทำงาน</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 ไม่สามารถเชื่อมต่อกับ QRTWLAN ได้</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>IP ของ WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>ที่อยู่ IP ของ WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>รุ่นของ WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>ชื่อ WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>SSID ของ WiFi Box</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>ที่อยู่ MAC ไร้สาย 2.5GHz</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>ใช่ ใช้โหมด AP</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>คุณกำลังจะเชื่อมต่อกับอุปกรณ์นี้ในโหมด AP แน่ใจหรือไม่?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>คุณกำลังจะใช้ WiFi Box ในโหมด AP แน่ใจหรือไม่?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>คุณสามารถใช้ WiFi Box ในโหมด AP ได้โดยไม่ต้องมีเครือข่ายไร้สาย</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>คุณจะใช้อินเทอร์เน็ตไม่ได้ขณะเชื่อมต่อกับ WiFi Box</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>คุณจะใช้อินเทอร์เน็ตไม่ได้ขณะเชื่อมต่อกับ WiFi Box ในโหมด AP</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>คุณสามารถใช้ WiFi Box ต่อได้แล้ว</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>อัปเดต WiFi Box แล้ว!</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>พีซีกำลังเชื่อมต่อกับ %1... %2 วินาที</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>ไม่สามารถใช้ Wi-Fi ของพีซีได้: ไม่ได้ติดตั้งเครื่องมือบรรทัดคำสั่ง nmcli ของ NetworkManager (แพ็กเกจ Debian network-manager)</translation>
    </message>
</context>
</TS>
