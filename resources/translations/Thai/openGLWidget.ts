<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>&amp;%1 1</source>
        <translation>&amp;%1 1</translation>
    </message>
    <message>
        <source>&amp;%1 2</source>
        <translation>&amp;%1 2</translation>
    </message>
    <message>
        <source>&amp;Auto Placement</source>
        <translation>จัดวางอัตโนมัติ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>จัดกึ่งกลาง(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>โคลน(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ลบ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>วางลงฐาน(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>พื้นที่ทำงานใหม่(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>รีเซ็ต(&amp;R)</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;OpenGL หรือการ์ดจอในระบบของคุณใช้งานร่วมกับ VOZazaro ไม่ได้&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;แนะนำให้อัปเดตไดรเวอร์การ์ดจอเป็นเวอร์ชันล่าสุด หรือเปลี่ยนไปใช้การ์ดจอที่รองรับ OpenGL 2.1 ขึ้นไป&lt;/font&gt;&lt;br&gt;&lt;br&gt;เวอร์ชัน OpenGL ที่ตรวจพบ: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>การจัดตำแหน่ง</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>ไม่สามารถเลือกวัตถุได้ วัตถุเกินขนาดที่กำหนด</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>หัวฉีด</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>เวอร์ชัน OpenGL </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
</context>
</TS>
