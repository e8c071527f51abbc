<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>Unrated</translation>
    </message>
</context>
</TS>
