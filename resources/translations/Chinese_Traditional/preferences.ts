<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(離線)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(未連接印表機)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>未連接印表機</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>噴頭 01 (左)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>噴頭 02 (右)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>材料設定檔 (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>材料設定檔 (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>擠出比例</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>回抽</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>表面熨燙</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>中空</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>實心</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>高細節</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>中空模式</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>找不到噴頭，請安裝噴頭後再試一次。</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>印表機忙碌中，請稍後再試。</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>找不到 SD 卡，列印工作已取消。請插入印表機隨附的 SD 卡後再試一次。</translation>
    </message>
</context>
</TS>
