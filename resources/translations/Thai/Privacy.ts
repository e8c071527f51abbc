<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>อนุญาต</translation>
    </message>
</context>
</TS>
