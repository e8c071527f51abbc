<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>내 프린터</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>프린터 관리...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>장치 추가(AP 모드)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>프린터 관리</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>내 프린터</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>슬라이스할 DEZadiderar 시리즈 프린터를 목록에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>데스크톱 3D 프린터</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Color 시리즈</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Pro 시리즈</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>mini 시리즈</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>nano 시리즈</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Jr. 시리즈</translation>
    </message>
</context>
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>(Offline)</source>
        <translation>(오프라인)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>연결된 프린터 없음</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>장치 추가(AP 모드)</translation>
    </message>
</context>
</TS>
