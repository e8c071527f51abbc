<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%2 個三角形中的 %1 個，引用了模型中不存在的頂點或紋理點</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>基礎材料的顏色（這些三角形顯示為灰色）</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>紋理圖片（%1）</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>其他模型部件中的物件（%1）</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>3MF 程式庫無法讀取此檔案包（%1）。已直接讀取其模型部件，但以下內容無法讀取：%2。</translation>
    </message>
</context>
</TS>
