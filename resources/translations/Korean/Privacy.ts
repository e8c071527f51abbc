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
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>개인정보 처리방침 페이지가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>연락처 주소가 설정되지 않았습니다.</translation>
    </message>
</context>
</TS>
