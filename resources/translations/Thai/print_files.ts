<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>บันทึกเป็น (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>กำลังบันทึกไฟล์...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังประมวลผล...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>ไม่สามารถบันทึกไฟล์พิมพ์ไปยัง %1 ได้</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
</context>
</TS>
