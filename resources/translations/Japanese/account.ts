<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>LogIn</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>/us_en/#signup</source>
        <translation>/jp_ja/#signup</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
</context>
</TS>
