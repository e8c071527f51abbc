<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>VOZazaro 产品页面</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. 保留所有权利。</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>如需提交意见或报告问题，请使用支持服务</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>帮助页面</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>深入了解 VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>查看 VOZazaro 服务与支持</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>关于 VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>版本</translation>
    </message>
</context>
</TS>
