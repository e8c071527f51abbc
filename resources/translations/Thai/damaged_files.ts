<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>ไม่สามารถบันทึกโมเดลไปที่ %1: ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>ไม่สามารถบันทึกโมเดลไปที่ %1: ไม่สามารถเขียนลงในโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>ไม่สามารถบันทึกโมเดลไปที่ %1: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าได้ จึงเริ่มต้นด้วยค่าเริ่มต้น ไฟล์ที่เสียหายถูกเก็บไว้เป็น %1</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>ไม่สามารถอ่านบัญชีที่จดจำไว้ได้ จึงเริ่มต้นใหม่ว่างเปล่า ไฟล์ที่เสียหายถูกเก็บไว้เป็น %1</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>บันทึกการพิมพ์ที่อ่านไม่ได้และไม่ได้แสดงในรายการ: %1</translation>
    </message>
</context>
</TS>
