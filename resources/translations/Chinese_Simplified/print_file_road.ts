<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>无法将打印文件保存到 %1：磁盘已满。</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>无法将打印文件保存到 %1：无法写入该文件夹。</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>无法将打印文件保存到 %1：%2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>没有适合打印此文件的材料。（已安装：%1；此文件未注明切片时所用的材料）</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>无法打开 %1。
这是一个文件夹，不是文件。</translation>
    </message>
</context>
</TS>
