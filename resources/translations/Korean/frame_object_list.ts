<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>frame_object_list</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>세부 정보 표시/숨기기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Choose all objects in the workspace</source>
        <translation>작업 공간의 모든 개체 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Unselect all objects in the workspace</source>
        <translation>작업 공간의 모든 개체 선택 해제</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>선택 반전</translation>
    </message>
    <message>
        <source>Reverse current selection of objects</source>
        <translation>현재 개체 선택 반전</translation>
    </message>
    <message>
        <source>Total Objects</source>
        <translation>전체 개체</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>개체 목록</translation>
    </message>
</context>
</TS>
