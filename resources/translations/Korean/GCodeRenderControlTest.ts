<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>기본 제어</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>레이어 표시</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>단일</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>노즐 표시</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>GCode type display</source>
        <translation>G-code 유형 표시</translation>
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
        <source>High light top layer</source>
        <translation>최상위 레이어 강조</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>속 빈 표시 제어</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>남길 레이어</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
</TS>
