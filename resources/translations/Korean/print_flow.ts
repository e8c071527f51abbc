<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>이 파일을 인쇄하려면 다른 노즐(직경 %1mm)이 필요합니다.</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>일치하지 않음</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>카트리지 1의 필라멘트가 부족합니다.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>카트리지 2의 필라멘트가 부족합니다.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
카트리지 2의 필라멘트가 부족합니다.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>잉크가 부족합니다. (%1) 잉크 카트리지를 교체하세요.</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>이 파일은 이전 버전의 DEZadiderar 소프트웨어로 준비된 것 같습니다. 인쇄 품질에 영향을 줄 수 있습니다. 최상의 인쇄 품질을 위해 최신 버전으로 업데이트한 후 이 파일을 다시 슬라이싱하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>인쇄를 완료하기에 잉크가 부족할 수 있습니다. 인쇄하면 색상 품질에 영향을 줄 수 있습니다</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>개체 전송 중...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>타사 필라멘트를 사용하면 인쇄 품질이 달라질 수 있습니다</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>이 파일과 다른 종류의 노즐을 사용 중인 것 같습니다. 인쇄 품질에 영향을 줄 수 있습니다. 계속 인쇄하시겠습니까? 
설정된 노즐 종류: (%1) 
현재 노즐 종류: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>이 파일과 다른 종류의 노즐을 사용 중인 것 같습니다. 인쇄 품질에 영향을 줄 수 있습니다.
설정된 노즐 종류: (%1) 
현재 노즐 종류: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>이 파일을 인쇄하기에 알맞은 재료가 없습니다.(장착됨: %1, 필요: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>장착된 필라멘트를 감지할 수 없습니다. 출력 전에 필라멘트를 넣으십시오.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>카트리지 1을(를) 찾을 수 없습니다. 카트리지를 장착하세요.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>카트리지 2을(를) 찾을 수 없습니다. 카트리지를 장착하세요.  
오류 코드:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>설정이 장착된 재료에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>계속 인쇄하면 예기치 않은 결과가 생기거나 프린터가 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>최근에 %1 카트리지를 장착했습니다.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>인쇄하기 전에 노즐을 교체하고 프린터를 보정하세요.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>재료비를 절약하려면 이 인쇄 파일에는 일반 PLA를 사용하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>프린터에 연결할 수 없습니다. 프린터가 켜져 있고 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>파일을 보내는 동안 프린터가 응답을 멈췄습니다. 프린터가 켜져 있고 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>파일을 보내는 동안 프린터와의 연결이 끊어졌습니다. 프린터가 켜져 있고 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>파일 전체를 보낸 후 프린터와의 연결이 끊어졌습니다. 프린터가 파일을 받아 인쇄를 시작할 수 있습니다. 다시 인쇄하기 전에 프린터를 확인하십시오.</translation>
    </message>
</context>
</TS>
