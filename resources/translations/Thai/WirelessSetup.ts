<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>เครื่องพิมพ์ไม่ว่าง โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           กำลังค้นหาเครือข่าย...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> กำลังรอ. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;กำลังพยายามเชื่อมต่อ...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>เพิ่มเครือข่ายอื่น</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>โหมด AP</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>กำลังพยายามเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ยกเลิก</translation>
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
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>เครือข่ายที่เชื่อมต่อ (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>สถานะอุปกรณ์</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>ตัดการเชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>ป้อนชื่อเครือข่าย (SSID) ที่นี่</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>ป้อนชื่อเครือข่าย (SSID) ที่นี่...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>ป้อนรหัสผ่านที่นี่...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>เกตเวย์</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>ประเภท IP</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>กำลังค้นหาเครือข่าย...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>ตั้งชื่อเครื่องพิมพ์ที่นี่</translation>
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
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>IP เครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>รุ่นเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>ชื่อเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>สแกน</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>สแกนและเลือก</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>เลือกเครือข่าย</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>ตั้งค่าเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>เริ่ม Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>หยุดการเชื่อมต่อไร้สาย / เปลี่ยนการตั้งค่า</translation>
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
        <source>This setting did not work.</source>
        <translation>การตั้งค่านี้ใช้ไม่ได้</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>การตั้งค่า WiFi</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>ปิด WiFi อยู่</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>ที่อยู่ MAC ไร้สาย 2.5GHz</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  ตั้งค่าเครื่องพิมพ์ให้ใช้ WiFi ตั้งแต่นี้ไปแล้ว
• ถอดสาย USB ออกได้อย่างปลอดภัยแล้ว</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• ห้ามปิด WiFi Box ในขณะนี้!</translation>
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
