<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>準備切片</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>正在載入模型...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>正在儲存模型...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>正在修復模型..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>請載入模型...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>正在填充...</translation>
    </message>
</context>
</TS>
