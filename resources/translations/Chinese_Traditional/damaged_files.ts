<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>無法將模型儲存到 %1：磁碟已滿。</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>無法將模型儲存到 %1：無法寫入該資料夾。</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>無法將模型儲存到 %1：%2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>無法讀取設定，已恢復為預設值。損毀的檔案已保留為 %1。</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>無法讀取已記住的帳戶，已重新開始。損毀的檔案已保留為 %1。</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>無法讀取且未列出的列印記錄：%1</translation>
    </message>
</context>
</TS>
