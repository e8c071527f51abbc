<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>허용</translation>
    </message>
</context>
</TS>
