<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>เสร็จแล้ว</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>เข้ารหัสไฟล์งานพิมพ์ไม่สำเร็จ (รหัส %1)</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ไม่สามารถอ่านไฟล์ได้</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>ไฟล์นี้ไม่ใช่ไฟล์งานพิมพ์ หรือไฟล์ไม่สมบูรณ์</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>ไม่สามารถเขียนไฟล์เอาต์พุตได้</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>ไฟล์งานพิมพ์เสียหายหรือถูกแก้ไขหลังจากเขียนแล้ว</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>ไม่พบไลบรารีเข้ารหัสไฟล์งานพิมพ์</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>ไม่รู้จักประเภทไฟล์งานพิมพ์</translation>
    </message>
</context>
</TS>
