<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>プリンターは使用中です。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>ネットワークを選択</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>ネットワークを選択</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>デバイスを選択</translation>
    </message>
</context>
</TS>
