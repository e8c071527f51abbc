<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>object_list_item</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>세부 정보 표시/숨기기</translation>
    </message>
</context>
</TS>
