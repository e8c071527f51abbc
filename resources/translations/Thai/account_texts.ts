<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>กำลังดาวน์โหลดไฟล์อัปเดต…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>มีเวอร์ชันใหม่พร้อมใช้งาน อัปเดตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>บันทึกประจำรุ่น</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>อัปเดตซอฟต์แวร์ไม่สำเร็จ...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>พบซอฟต์แวร์เวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>หลังการติดตั้ง การอัปเดตจะรีสตาร์ท VOZazaro โดยอัตโนมัติ และโมเดลที่ยังไม่ได้บันทึกจะสูญหายถาวร โปรดบันทึกไฟล์ก่อนติดตั้ง </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ใช่</translation>
    </message>
</context>
<context>
    <name>LogIn</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capslock is on</source>
        <translation>Caps Lock เปิดอยู่</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>ลืมรหัสผ่านใช่ไหม เข้าสู่ระบบไม่สำเร็จหลายครั้ง</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>ลืมรหัสผ่านใช่ไหม?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>ที่อยู่อีเมลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>ป้อนอีเมล/รหัสผ่านของคุณ</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>ไม่มีการเชื่อมต่ออินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>โปรดป้อนอีเมลของคุณ</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>โปรดป้อนรหัสผ่านของคุณ</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>บัญชี DEZAdiderar</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ลงทะเบียน</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>จดจำฉัน</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>ยังไม่ได้กำหนดค่าบริการบัญชี</translation>
    </message>
    <message>
        <source>or</source>
        <translation>หรือ</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>ออกจากระบบ</translation>
    </message>
</context>
</TS>
