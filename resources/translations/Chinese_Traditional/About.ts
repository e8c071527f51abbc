<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>VOZazaro 產品頁面</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. 版權所有。</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>如需提供意見或回報問題，請使用支援服務</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>說明頁面</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>深入了解 VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>查看 VOZazaro 服務與支援</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>關於 VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>版本</translation>
    </message>
</context>
</TS>
