<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>VOZazaro 제품 페이지</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>의견이나 버그 신고는 지원 센터를 이용하십시오</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>도움말 페이지</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>VOZazaro 자세히 알아보기</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>VOZazaro 서비스 및 지원 확인</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>VOZazaro 정보</translation>
    </message>
    <message>
        <source>version</source>
        <translation>버전</translation>
    </message>
</context>
</TS>
