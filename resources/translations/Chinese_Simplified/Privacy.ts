<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>隐私政策页面尚未配置。</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>联系地址尚未配置。</translation>
    </message>
</context>
</TS>
