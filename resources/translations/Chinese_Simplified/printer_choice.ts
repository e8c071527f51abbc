<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>我的打印机</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>管理打印机...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>添加设备（AP 模式）</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>管理打印机</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>我的打印机</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>请在列表中选择要切片的 DEZadiderar 系列打印机。</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>桌面 3D 打印机</translation>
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
        <translation>（离线）</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>未连接打印机</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>添加设备（AP 模式）</translation>
    </message>
</context>
</TS>
