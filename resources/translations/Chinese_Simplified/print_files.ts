<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>另存为 (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>正在保存文件...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>无法将打印文件保存到 %1。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
</TS>
