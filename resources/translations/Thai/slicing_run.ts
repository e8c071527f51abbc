<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Not sliced: a model lies outside the print area.</source>
        <translation>ยังไม่ได้สไลซ์: มีโมเดลอยู่นอกพื้นที่พิมพ์</translation>
    </message>
    <message>
        <source>Not sliced: press PREPARE again once it is lit.</source>
        <translation>ยังไม่ได้สไลซ์: กด PREPARE อีกครั้งเมื่อปุ่มสว่าง</translation>
    </message>
    <message>
        <source>Slicing - Complete</source>
        <translation>การสไลซ์ - เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>กำลังยกเลิก...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>กำลังเตรียม...</translation>
    </message>
    <message>
        <source>VOZazaro 1- 3w Encrypted Error</source>
        <translation>VOZazaro 1- ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro 2- 3w Encrypted Error</source>
        <translation>VOZazaro 2- ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro 3- 3w Encrypted Error</source>
        <translation>VOZazaro 3- ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro4 - 3w Encrypted Error</source>
        <translation>VOZazaro4 - ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro 5- 3w Encrypted Error</source>
        <translation>VOZazaro 5- ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro 6- 3w Encrypted Error</source>
        <translation>VOZazaro 6- ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro 7- 3w Encrypted Error</source>
        <translation>VOZazaro 7- ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Finish</source>
        <translation>VOZazaro - ถอดรหัส 3w เสร็จสิ้น</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Error</source>
        <translation>VOZazaro - ข้อผิดพลาดการถอดรหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro 8- 3w Encrypt Error</source>
        <translation>VOZazaro 8- ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
    <message>
        <source>VOZazaro 9- 3w Encrypted Finish</source>
        <translation>VOZazaro 9- เข้ารหัส 3w เสร็จสิ้น</translation>
    </message>
    <message>
        <source>VOZazaro 10- 3w Encrypted Error</source>
        <translation>VOZazaro 10- ข้อผิดพลาดการเข้ารหัส 3w</translation>
    </message>
</context>
</TS>
