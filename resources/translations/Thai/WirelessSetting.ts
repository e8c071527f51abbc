<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>เครื่องพิมพ์ไม่ว่าง โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>เลือกเครือข่าย</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>เลือกเครือข่าย</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>เลือกอุปกรณ์</translation>
    </message>
</context>
</TS>
