<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LogIn</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>/us_en/#signup</source>
        <translation>/us_en/#signup</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
</context>
</TS>
