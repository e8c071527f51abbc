<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>LogIn</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>/us_en/#signup</source>
        <translation>/kr_ko/#signup</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
</context>
</TS>
