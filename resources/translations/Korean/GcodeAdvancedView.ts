<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>컬러 표시 모드</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>프린터 ICC 컬러 프로파일로 출력한 후 객체의 모습을 미리 봅니다.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>레이어 표시 제어</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>표시할 레이어 범위를 설정합니다.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>세부 정보 표시/숨기기</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>단일 레이어</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>객체 구조별로 레이어를 표시합니다.</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>쉘</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>내부 채움</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>구조</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>노즐</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>노즐 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>노즐 2</translation>
    </message>
</context>
</TS>
