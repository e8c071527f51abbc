<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>작업 완료</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>(예상) 남은 시간:</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>오류 세부 정보</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>대시보드로 돌아가기</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>3분 이상 일시 정지하면 작업이 취소됩니다.</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>노즐 청소</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>필라멘트 넣기</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>필라멘트 빼기</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>조그 모드</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Z 오프셋</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>무선</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>익스트루더</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>필라멘트</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>히팅 베드</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>익스트루더1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>필라멘트1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>익스트루더2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>챔버</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>필라멘트2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>인쇄 대기열</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>프린터가 오프라인입니다. 어떻게 해야 하나요?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>프린터 전원이 켜져 있고 컴퓨터에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>프린터가 오프라인인 이유는 무엇인가요?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>출력물을 꺼내고 프린터의 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>"다음은?"</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>인쇄 품질을 높이는 방법을 알아보세요.</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>팁 더 보기</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>온라인 갤러리</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>온라인에서 3D 모델을 더 찾아보세요.</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>프린터 오류가 감지되었습니다. VOZazaro와 프린터를 다시 시작한 후 계속하세요.</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>여전히 문제가 있나요?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>그래도 해결되지 않나요?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>고객 서비스:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>오류 코드:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>WiFi Box 추가 (AP 모드)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>연결된 프린터 없음</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>준비 완료...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>가열 중</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>인쇄 중</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>프린터 냉각 중</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>냉각 완료</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>인쇄를 시작하는 중</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>인쇄 종료</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>완료...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>인쇄 취소됨</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>문제가 발생했습니다...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>프린터 펌웨어 업데이트 중...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>프린터에 알 수 없는 오류가 발생했습니다(예: USB 연결이 잠시 끊겼을 수 있음). 다음 작업 전에 프린터를 다시 시작하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>계산 중</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>보정 중</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>감지 중...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>WiFi Box에 연결되었지만 프린터에 연결되어 있지 않습니다. WiFi Box가 USB로 프린터에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>프린터가 사용 중입니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>프린터가 요청을 확인하지 않았습니다. 프린터를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>갤러리 주소가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>지원 사이트 주소가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/ko/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/ko/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
</context>
</TS>
