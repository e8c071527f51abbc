<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>프린터 펌웨어 업데이트 중</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>펌웨어 파일 선택</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>지금 업데이트</translation>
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
        <source>RETRY</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>What&apos;s New with</source>
        <translation>새로운 기능:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. 매우 큰 물체 인쇄 시 모터 오작동 수정&lt;/p&gt;&lt;p&gt;2. 작은 디테일의 온도 설정 조정&lt;/p&gt;&lt;p&gt;3. 5 mm³ 미만 물체의 예상 시간 표시 오류 수정&lt;/p&gt;&lt;p&gt;4. 전반적인 안정성 향상&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>최적의 인쇄 성능을 위해 지금 프린터를 업데이트합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;프린터 전원을 &lt;span style=&quot; font-weight:600;&quot;&gt;끄지 마세요&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>펌웨어가 이미 최신 버전입니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;다시 시도&lt;/span&gt;를 눌러 업데이트 파일을 다시 다운로드하세요. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;펌웨어 업데이트에 실패했습니다...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;펌웨어 업데이트&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;로 프린터를 연결하세요&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>업데이트 파일 다운로드 중…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>이 프로그램에는 이 프린터용 펌웨어 이미지가 포함되어 있지 않습니다. 프린터 제조사의 이미지 파일을 선택하려면 지금 업데이트를, 현재 펌웨어를 유지하려면 취소를 누르세요.</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>시작을 눌러 보정을 시작하세요.</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>익스트루더가 이동 중입니다. 잠시 기다리세요.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style= font-weight:600;&gt; 다음&lt;/span&gt;을 눌러 보정을 계속하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>보정 중입니다. 최대 5분이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>보정이 완료되었습니다. 익스트루더 모듈의 B 버튼을 눌러 감지 모듈을 집어넣으세요.</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>보정에 실패했습니다. 익스트루더 모듈의 B 버튼을 눌러 감지 모듈을 집어넣으세요.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style= font-weight:600;&gt; 완료&lt;/span&gt;를 눌러 보정을 마치세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>프린트 베드 수평을 확인하는 중입니다. 최대 5분이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>프린터 수평이 올바르게 맞춰져 다음 인쇄 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>다음 단계는?</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>프린트 베드 수평이 맞지 않아 인쇄 품질에 영향을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>보정 오류. 단계 값이 0,0,0이지만 프린트 베드 수평에 여전히 문제가 있습니다. 고객 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style= font-weight:600;&gt; 문제 해결&lt;/span&gt;을 눌러 도움말을 확인하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;완료되면&lt;span style= font-weight:600;&gt; 계속&lt;/span&gt;을 누르세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>지원 사이트 주소가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>지금 조정</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>시작을 눌러 보정을 시작하세요.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;감지 모듈 사용&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;노즐 모듈의 A 버튼을 누르세요&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>각 노브를 표시된 단계 수만큼 돌리세요.
참고: 1회전 (360°) = 4단계</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>보정 값</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>프린터 유형</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>총 인쇄 시간</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>마지막 사용</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>프린터 Wi-Fi IP</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>Wi-Fi MAC 주소</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>Wi-Fi 신호 강도</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>프린터 이더넷 IP</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>이더넷 MAC 주소</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>WLAN 버전</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>FINISH</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>(Need to go home first.)</source>
        <translation>(먼저 원점 복귀가 필요합니다.)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>원점 복귀</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>부저</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>자동 수평</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>After</source>
        <translation>변경 후</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>변경 전</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
</TS>
