<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>許可する</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>プライバシーポリシーのページが設定されていません。</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>連絡先アドレスが設定されていません。</translation>
    </message>
</context>
</TS>
