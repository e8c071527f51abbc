<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>另存新檔 (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>正在儲存檔案...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>無法將列印檔案儲存至 %1。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
</context>
</TS>
