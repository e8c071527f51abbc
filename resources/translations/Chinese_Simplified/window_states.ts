<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>准备切片</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>正在加载模型...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>正在保存模型...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>正在修复模型..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>请加载模型...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>正在填充...</translation>
    </message>
</context>
</TS>
