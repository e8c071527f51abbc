<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%2 个三角形中的 %1 个，引用了模型中不存在的顶点或纹理点</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>基础材料的颜色（这些三角形显示为灰色）</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>纹理图片（%1）</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>其他模型部件中的对象（%1）</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>3MF 库无法读取此文件包（%1）。已直接读取其模型部件，但以下内容无法读取：%2。</translation>
    </message>
</context>
</TS>
