<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>隱私權政策頁面尚未設定。</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>聯絡地址尚未設定。</translation>
    </message>
</context>
</TS>
