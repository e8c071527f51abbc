<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>파일을 여는 중입니다. 파일이 열릴 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>프린터로 보낼 출력물을 준비하는 중입니다. 전송이 끝날 때까지 기다리십시오.</translation>
    </message>
</context>
</TS>
