<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(离线)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(未连接打印机)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>未连接打印机</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>喷头 01 (左)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>喷头 02 (右)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>材料配置 (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>材料配置 (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>挤出比例</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>回抽</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>表面熨烫</translation>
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
        <translation>空心</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>高细节</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>空心模式</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>未找到喷头，请安装喷头后重试。</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>打印机正忙，请稍后重试。</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>未找到 SD 卡，打印任务已取消。请插入打印机附带的 SD 卡后重试。</translation>
    </message>
</context>
</TS>
