<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ScreenshotPreview_controller</name>
    <message>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
</context>
</TS>
