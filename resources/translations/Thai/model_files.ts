<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>สามเหลี่ยม %1 จาก %2 รูป ที่อ้างถึงจุดยอดหรือจุดพื้นผิวที่โมเดลไม่มี</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>สีของวัสดุพื้นฐาน (สามเหลี่ยมเหล่านั้นแสดงเป็นสีเทา)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>ภาพพื้นผิว (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>วัตถุในส่วนโมเดลอื่น (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>ไลบรารี 3MF อ่านแพ็กเกจนี้ไม่ได้ (%1) จึงอ่านส่วนโมเดลโดยตรง แต่อ่านรายการต่อไปนี้ไม่ได้: %2</translation>
    </message>
</context>
</TS>
