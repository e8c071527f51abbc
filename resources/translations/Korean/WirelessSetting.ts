<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>프린터가 사용 중입니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>네트워크 선택</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>네트워크 선택</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>장치 선택</translation>
    </message>
</context>
</TS>
