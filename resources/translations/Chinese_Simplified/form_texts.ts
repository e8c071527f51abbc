<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FeedBack</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I would like to participate in the user experience improvement program, system parameters  will be sent to VUR printing automatically.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;我愿意参加用户体验改进计划，系统参数将自动发送给 VUR printing。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto FeedBack</source>
        <translation>自动反馈</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MaskDialog</name>
    <message>
        <source>G-code contains an unsupported temperature setting
(Nozzle: 299°C, Printbed:  139°C)


You can print with our modified setting
(Nozzle: 299°C will be changed to 240°C, Printbed: 139°C will be changed to 90°C)</source>
        <translation>G 代码包含不支持的温度设置
(喷嘴: 299°C, 打印平台:  139°C)


您可以使用我们修改后的设置打印
(喷嘴: 299°C 将改为 240°C, 打印平台: 139°C 将改为 90°C)</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>~ %1 %2/m</source>
        <translation>~ %1 %2/m</translation>
    </message>
    <message>
        <source>український -- Ukranian</source>
        <translation>український -- Ukranian</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
