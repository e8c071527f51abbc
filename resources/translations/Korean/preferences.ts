<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(오프라인)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(연결된 프린터 없음)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>연결된 프린터 없음</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>노즐 01 (왼쪽)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>노즐 02 (오른쪽)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>게스트</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>재료 프로필 (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>재료 프로필 (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>압출 비율</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>리트랙션</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>표면 다림질</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>중공</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>솔리드</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>초안</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>고정밀</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>중공 모드</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>노즐을 찾을 수 없습니다. 노즐을 장착한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>프린터가 사용 중입니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>SD 카드를 찾을 수 없어 출력 작업이 취소되었습니다. 프린터와 함께 제공된 SD 카드를 넣고 다시 시도하십시오.</translation>
    </message>
</context>
</TS>
