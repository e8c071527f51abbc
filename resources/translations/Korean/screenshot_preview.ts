<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ScreenshotPreview_controller</name>
    <message>
        <source>Take picture</source>
        <translation>사진 찍기</translation>
    </message>
</context>
</TS>
