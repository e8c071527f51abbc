<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>VOZazaro 製品ページ</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>ご意見や不具合の報告はサポートをご利用ください</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>ヘルプページ</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>VOZazaro の詳細</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>VOZazaro のサービスとサポート</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>VOZazaro について</translation>
    </message>
    <message>
        <source>version</source>
        <translation>バージョン</translation>
    </message>
</context>
</TS>
