<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>PreviewModeToolTips</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color Texture:
Displays the object using its color texture information.</source>
        <translation>พื้นผิวสี:
แสดงวัตถุโดยใช้ข้อมูลพื้นผิวสีของวัตถุ</translation>
    </message>
    <message>
        <source>Geometric:
Displays the object using its geometric pattern information.</source>
        <translation>รูปทรงเรขาคณิต:
แสดงวัตถุโดยใช้ข้อมูลรูปทรงเรขาคณิต</translation>
    </message>
    <message>
        <source>X-Ray:
Displays the object in detail using the see-through effect.</source>
        <translation>เอกซเรย์:
แสดงรายละเอียดวัตถุด้วยเอฟเฟกต์โปร่งใส</translation>
    </message>
    <message>
        <source>Click &quot;PREPARE&quot; to display the preview results of the object after slicing.</source>
        <translation>คลิก &quot;เตรียม&quot; เพื่อแสดงตัวอย่างของวัตถุหลังการสไลซ์</translation>
    </message>
    <message>
        <source>Preview:
Displays the object after it is sliced.</source>
        <translation>ตัวอย่าง:
แสดงวัตถุหลังการสไลซ์</translation>
    </message>
</context>
</TS>
