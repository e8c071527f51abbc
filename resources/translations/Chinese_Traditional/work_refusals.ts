<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>正在開啟檔案。請等待檔案開啟完成。</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>正在為印表機準備列印工作。請等待傳送完成。</translation>
    </message>
</context>
</TS>
