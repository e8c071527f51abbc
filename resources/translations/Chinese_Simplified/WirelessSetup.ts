<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>打印机忙碌中,请稍后再试。</translation>
    </message>
</context>
</TS>
