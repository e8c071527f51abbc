<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>印表機忙碌中,請稍後再試。</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>選擇網路</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>選擇網路</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>選擇裝置</translation>
    </message>
</context>
</TS>
