<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>无法将模型保存到 %1：磁盘已满。</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>无法将模型保存到 %1：无法写入该文件夹。</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>无法将模型保存到 %1：%2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>无法读取设置，已恢复为默认值。损坏的文件已保留为 %1。</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>无法读取已记住的帐户，已重新开始。损坏的文件已保留为 %1。</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>无法读取且未列出的打印记录：%1</translation>
    </message>
</context>
</TS>
