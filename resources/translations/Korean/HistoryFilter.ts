<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Filter Condition</source>
        <translation>필터 조건</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <translation>포함할 텍스트</translation>
    </message>
    <message>
        <source>Object Name / Note</source>
        <translation>개체 이름 / 메모</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>평가</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>평가 없음</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>평가 없음</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>완료 시간</translation>
    </message>
</context>
</TS>
