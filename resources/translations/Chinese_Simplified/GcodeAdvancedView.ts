<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>色彩显示模式</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>预览对象以打印机 ICC 色彩配置文件打印后的样子。</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>层显示控制</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>设置要显示的层范围。</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>显示/隐藏详细信息</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>单层</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>按对象结构显示各层。</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>外壳</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>结构</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>喷嘴</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>喷嘴 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>喷嘴 2</translation>
    </message>
</context>
</TS>
