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
</context>
</TS>
