<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>개인정보 설정</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>제품과 서비스 개선을 위해 상호 작용 및 프린터 통계를 DEZadiderar에 보내는 것을 허용합니다.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>슬라이싱</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>자동 배치</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>가져온 개체 자동 배치</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>이 설정은 작업 공간이 비어 있을 때만 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>자동 바닥 놓기</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>자동 면 줄이기</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>모델의 면 수가 다음보다 크면 자동 면 줄이기 사용</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>면</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>자동 복구</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>개체를 가져올 때 자동 복구 사용.</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>편집기</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>노즐 1 필라멘트 속성</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>노즐 2 필라멘트 속성</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>무게</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>미터당 비용</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>잉크 가격</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>비용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
</context>
</TS>
