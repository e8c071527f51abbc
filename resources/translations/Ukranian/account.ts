<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>LogIn</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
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
        <translation>Ukranian</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
</context>
</TS>
