<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>無法將設定檔儲存到 %1。請確認該資料夾可以寫入。</translation>
    </message>
</context>
</TS>
