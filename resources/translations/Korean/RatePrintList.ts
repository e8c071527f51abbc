<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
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
        <source>APPLY TO NEXT PRINT</source>
        <translation>다음 출력에 적용</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>개체 이름</translation>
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
        <source>Finished at</source>
        <translation>완료 시간</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>출력 시간</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>평가</translation>
    </message>
</context>
</TS>
