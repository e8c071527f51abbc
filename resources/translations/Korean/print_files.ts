<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>다른 이름으로 저장 (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>파일을 저장하는 중...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>출력 파일을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
</context>
</TS>
