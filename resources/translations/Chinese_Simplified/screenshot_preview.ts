<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ScreenshotPreview_controller</name>
    <message>
        <source>Take picture</source>
        <translation>拍摄图片</translation>
    </message>
</context>
</TS>
