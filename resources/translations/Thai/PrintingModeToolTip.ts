<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>PrintingModeToolTip</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Print with Nozzle 1.</source>
        <translation>พิมพ์ด้วยหัวฉีด 1</translation>
    </message>
    <message>
        <source>Print with Nozzle 2.</source>
        <translation>พิมพ์ด้วยหัวฉีด 2</translation>
    </message>
    <message>
        <source>Nozzle-1 and Nozzele-2 print object in turn in the same area.</source>
        <translation>หัวฉีด 1 และหัวฉีด 2 ผลัดกันพิมพ์ในพื้นที่เดียวกัน</translation>
    </message>
    <message>
        <source>Nozzle 1 and Nozzele 2 print different object in different area at the same time.</source>
        <translation>หัวฉีด 1 และหัวฉีด 2 พิมพ์วัตถุต่างกันในพื้นที่ต่างกันพร้อมกัน</translation>
    </message>
    <message>
        <source>Print color object, Nozzle 1 is normal material and Nozzle 2 is color ink.</source>
        <translation>พิมพ์วัตถุสี: หัวฉีด 1 ใช้วัสดุปกติ หัวฉีด 2 ใช้หมึกสี</translation>
    </message>
    <message>
        <source>400mm</source>
        <translation>400mm</translation>
    </message>
    <message>
        <source>700mm</source>
        <translation>700mm</translation>
    </message>
</context>
</TS>
