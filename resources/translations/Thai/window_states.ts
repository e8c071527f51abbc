<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>พร้อมสไลซ์</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>กำลังโหลดโมเดล...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>กำลังบันทึกโมเดล...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>กำลังซ่อมแซมโมเดล..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>โปรดโหลดโมเดล...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>กำลังเติมภายใน...</translation>
    </message>
</context>
</TS>
