<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>고객 서비스 전화：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>고객 서비스 웹사이트：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>가열 오류입니다.
프린터 전원을 끄고 서비스 센터에 문의하세요.
오류 코드: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>가열 오류입니다.
프린터 전원을 끄고 서비스 센터에 문의하세요.
오류 코드: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>가열 오류입니다.
프린터 전원을 끄고 서비스 센터에 문의하세요.
오류 코드: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>가열 오류입니다.
프린터 전원을 끄고 서비스 센터에 문의하세요.
오류 코드: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>가열 오류입니다.
프린터 전원을 끄고 서비스 센터에 문의하세요.
오류 코드: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>가열 오류입니다.
프린터 전원을 끄고 서비스 센터에 문의하세요.
오류 코드: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>카트리지 1 오류
카트리지를 분리한 후 다시 장착하세요.
오류가 계속되면 서비스 센터에 문의하세요.
오류 코드: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>카트리지 2 오류
카트리지를 분리한 후 다시 장착하세요.
오류가 계속되면 서비스 센터에 문의하세요.
오류 코드: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>카트리지 1 오류
카트리지를 분리한 후 다시 장착하세요.
오류가 계속되면 서비스 센터에 문의하세요.
오류 코드: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>카트리지 2 오류
카트리지를 분리한 후 다시 장착하세요.
오류가 계속되면 서비스 센터에 문의하세요.
오류 코드: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>카트리지 1을(를) 찾을 수 없습니다. 카트리지를 장착하세요.
오류 코드: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>카트리지 2을(를) 찾을 수 없습니다. 카트리지를 장착하세요.
오류 코드: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>카트리지 1에 필라멘트가 없습니다. 인쇄 전에 카트리지 1을(를) 교체하세요.
오류 코드: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>카트리지 2에 필라멘트가 없습니다. 인쇄 전에 카트리지 2을(를) 교체하세요.
오류 코드: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>프린터 모터 오류 (X축)
오류가 계속되면 서비스 센터에 문의하세요.
오류 코드: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>프린터 모터 오류 (Y축)
오류가 계속되면 서비스 센터에 문의하세요.
오류 코드: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>프린터 모터 오류 (Z축)
오류가 계속되면 서비스 센터에 문의하세요.
오류 코드: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>메모리 오류입니다. 서비스 센터에 문의하세요.
오류 코드: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>프린터 상단 덮개가 열려 있습니다. 상단 덮개를 닫으세요.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>프린터 앞문이 열려 있습니다. 앞문을 닫으세요.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>플래시 메모리를 읽거나 쓸 수 없습니다.
오류 코드: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>익스트루더의 메모리를 읽거나 쓸 수 없습니다.
오류 코드: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>호환되지 않는 익스트루더 모듈
프린터 전원을 끄고 호환되는 익스트루더 모듈을 다시 장착한 후 프린터를 다시 시작하세요.
오류가 계속되면 서비스 센터에 문의하세요.
오류 코드: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>프린터 오류입니다.
오류 코드: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>펌웨어 업데이트 오류입니다.
나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>필라멘트가 걸렸습니다! 익스트루더 1을(를) 확인하고 노즐을 청소하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>필라멘트가 걸렸습니다! 익스트루더 2을(를) 확인하고 노즐을 청소하세요.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>저장 장치 오류입니다.
프린터 전원을 끄고 서비스 센터에 문의하세요.
오류 코드: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>카트리지 1이(가) 올바르게 장착되지 않았습니다.
프린터에서 카트리지 1을(를) 다시 장착하세요 (&quot;Unload Filament&quot; 후 &quot;Load Filament&quot;).
오류가 계속되면 서비스 센터에 문의하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>카트리지 2이(가) 올바르게 장착되지 않았습니다.
프린터에서 카트리지 2을(를) 다시 장착하세요 (&quot;Unload Filament&quot; 후 &quot;Load Filament&quot;).
오류가 계속되면 서비스 센터에 문의하세요.</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>이 파일을 인쇄할 수 있는 모델:</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>메모리 오류입니다. 작업을 취소한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>SD 카드를 찾을 수 없어 인쇄 작업이 취소되었습니다.
프린터와 함께 제공된 SD 카드를 넣은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>카트리지 1이(가) 거의 소진되었습니다. 새 카트리지가 있으면 교체하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>카트리지 2이(가) 거의 소진되었습니다. 새 카트리지가 있으면 교체하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>카트리지 1이(가) 유효하지 않거나 손상되었습니다. 카트리지 1을(를) 교체하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>카트리지 2이(가) 유효하지 않거나 손상되었습니다. 카트리지 2을(를) 교체하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>카트리지 1의 필라멘트가 부족합니다.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>카트리지 2의 필라멘트가 부족합니다.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>카트리지 1에 필라멘트가 없습니다. 카트리지 1을(를) 즉시 교체하세요.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>카트리지 2에 필라멘트가 없습니다. 카트리지 2을(를) 즉시 교체하세요.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>WiFi Box에서 오류가 감지되었습니다. 계속하기 전에 VOZazaro와 WiFi Box를 모두 다시 시작하세요.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>팬 가열 시간이 초과되었습니다.
오류 코드: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>팬 가열 온도가 비정상입니다.
오류 코드: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>프린터 펌웨어를 업데이트하는 중입니다.
지금 프린터 전원을 끄지 마세요!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>문제 0033은 사용 설명서 및 www.vozazaro.example을 참조하세요</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>스캔 중입니다. 현재 작업이 끝난 후 다시 시도하세요.</translation>
    </message>
</context>
</TS>
