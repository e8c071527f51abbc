<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>我的印表機</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>管理印表機...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>新增裝置（AP 模式）</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>管理印表機</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>我的印表機</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>請在清單中選擇要切片的 DEZadiderar 系列印表機。</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>桌上型 3D 印表機</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Color 系列</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Pro 系列</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>mini 系列</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>nano 系列</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Jr. 系列</translation>
    </message>
</context>
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>(Offline)</source>
        <translation>（離線）</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>未連接印表機</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>新增裝置（AP 模式）</translation>
    </message>
</context>
</TS>
