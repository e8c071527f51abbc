<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>打印机忙碌中,请稍后再试。</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>选择设备</translation>
    </message>
</context>
</TS>
