<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>無法將列印檔案儲存到 %1：磁碟已滿。</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>無法將列印檔案儲存到 %1：無法寫入該資料夾。</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>無法將列印檔案儲存到 %1：%2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>沒有適合列印此檔案的材料。（已安裝：%1；此檔案未註明切片時所用的材料）</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>無法開啟 %1。
這是一個資料夾，不是檔案。</translation>
    </message>
</context>
</TS>
