<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>수정된 설정 적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>지금 구매</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>오늘은 다시 표시 안 함</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>모델에서 문제가 발견되었습니다.
VOZazaro로 개체를 자동 복구하시겠습니까?</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>슬라이싱에 실패했습니다.
모델 파일 형식을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>프린트 헤드를 청소하세요.
프린터 노즐은 인쇄 25시간마다 청소하는 것이 좋습니다. 지금 청소하시겠습니까?

참고: 프린트 헤드 수명을 최대한 늘리고 인쇄 품질을 유지하려면 노즐을 정기적으로 관리해야 합니다.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>24시간 이상 인쇄하지 않을 경우 프린터에서 잉크 카트리지를 분리하고 캡을 다시 씌우는 것이 좋습니다. 잉크가 마르지 않아 수명이 길어집니다.

다시 인쇄할 때는 잉크 카트리지를 다시 장착한 후 반드시 프린터를 보정하세요.
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>잉크가 부족합니다. (§) 잉크 카트리지를 교체하세요.</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>모델에서 문제가 발견되었습니다.
모델 메시에 구멍이 있습니다. 인쇄 품질에 영향을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>두 익스트루더에 넣은 재료가 서로 잘 맞지 않습니다. 이 재료 설정을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>레이어 높이가 너무 작아 슬라이싱할 때 문제가 생길 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>프린트 헤드를 청소하세요.</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>프린터 노즐은 인쇄 25시간마다 청소하는 것이 좋습니다. 지금 청소하시겠습니까?</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>프린터 노즐은 인쇄 15시간마다 청소하는 것이 좋습니다. 지금 청소하시겠습니까?</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>참고: 프린트 헤드 수명을 최대한 늘리고 인쇄 품질을 유지하려면 노즐을 정기적으로 관리해야 합니다.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>24시간 이상 인쇄하지 않을 경우 프린터에서 잉크 카트리지를 분리하고 캡을 다시 씌우는 것이 좋습니다. 잉크가 마르지 않아 수명이 길어집니다. </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>잉크를 쓰지 않는 모델을 인쇄할 때 잉크 카트리지가 마르지 않도록 카트리지를 분리하고 보관용 캡을 씌우세요. 사용하지 않는 동안 잉크가 마르지 않아 수명이 길어집니다.</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>G-code에 지원되지 않는 온도 설정이 있습니다</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>수정된 설정으로 인쇄할 수 있습니다</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>→</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>노즐</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>히팅 베드</translation>
    </message>
</context>
</TS>
