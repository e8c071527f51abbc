<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ScreenshotPreview_controller</name>
    <message>
        <source>Take picture</source>
        <translation>画像を撮影</translation>
    </message>
</context>
</TS>
