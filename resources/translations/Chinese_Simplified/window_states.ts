<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>Ready to slice</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>Loading model...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>Saving model...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>Model repair..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>Please load a model...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>Infilling...</translation>
    </message>
</context>
</TS>
