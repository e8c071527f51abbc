<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>프린터가 사용 중입니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>네트워크 선택</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>네트워크 선택</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           다른 장치에서 사용 중...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           작업 수신 중...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           작업 수신 중...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1이(가) %2에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 찾음</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ 기존 무선 네트워크 없이 AP 모드로 이 장치에 연결할 수 있습니다</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ 장치가 장치 모드로 설정되었습니다

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- 장치를 최신 상태로 유지하기 어렵습니다</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- 이 모드에서는 인터넷에 접속할 수 없습니다</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ 장치가 AP 모드로 설정되었습니다&lt;/p&gt;&lt;p&gt;- 이 장치에 연결된 동안에는 인터넷에 접속할 수 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;지금 WiFi Box의 전원을 &lt;span style=" font-weight:600;"&gt;끄지 마세요&lt;/span&gt;!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WiFi Box와 인터넷에 동시에 연결&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>기타 추가</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>AP 모드</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>전환하기 전에 다음을 준비하세요:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>프린터 이름 변경</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>새 네트워크에 연결</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>이 네트워크에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>기존 무선 네트워크 없이 WiFi Box에 연결
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>연결된 네트워크(SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>연결된 프린터 모델</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>연결 중 ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>장치에 연결 중...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>설정을 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>직접 연결(AP 모드)</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>장치 IP</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>장치 상태</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>네트워크 정보 입력</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>네트워크 이름(SSID) 입력</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>비밀번호 입력...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>장치의 새 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>무선 네트워크 이름(SSID)</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>무선 네트워크 비밀번호</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>하지만...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP 유형</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>장치 모드에서는 다음을 할 수 있습니다:</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>WiFi Box 펌웨어를 최신 상태로 유지하기 어렵습니다</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>WiFi Box 펌웨어를 최신 상태로 유지하기 어렵습니다</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>WiFi Box 펌웨어를 최신 상태로 유지</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>네트워크 검색 중 ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>설정 중 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>작업 관리</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>다음에 하기</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>아니요, 내 네트워크 사용</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>네트워크 포트</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>네트워크 상태</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>네트워크 모드</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>새 업데이트를 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>다음 작업</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>현재 작업 없음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>비밀번호를 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>프린터 S/N</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>돌아가기</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>AP 모드로 전환</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>고급 설정 표시</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>시스템 시간</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>네트워크 이름과 비밀번호에는 서유럽 알파벳의 문자, 숫자, 기호만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>장치에 연결하는 중 문제가 발생했습니다. 장치가 가까이 있고 전원에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>USB 연결</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>지금 WiFi Box를 업데이트하여 성능과 안정성을 향상하세요</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>WiFi Box 업데이트 중...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>가동 시간</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623이(가) QRTWLAN에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>WiFi Box IP</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>WiFi Box IP 주소</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>WiFi Box 모델</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>WiFi Box 이름</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>WiFi Box SSID</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>무선 2.5GHz MAC 주소</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>잘못된 비밀번호</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>예, AP 모드 사용</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>AP 모드로 이 장치에 연결하려고 합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>AP 모드로 WiFi Box를 사용하려고 합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>기존 무선 네트워크 없이 AP 모드로 WiFi Box를 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>WiFi Box에 연결된 동안에는 인터넷에 접속할 수 없습니다</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>AP 모드의 WiFi Box에 연결된 동안에는 인터넷에 접속할 수 없습니다</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>이제 WiFi Box를 계속 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>WiFi Box가 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>PC가 %1에 연결하는 중... %2초</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>PC의 Wi-Fi를 사용할 수 없습니다: NetworkManager의 명령줄 도구 nmcli(Debian 패키지 network-manager)가 설치되어 있지 않습니다.</translation>
    </message>
</context>
</TS>
