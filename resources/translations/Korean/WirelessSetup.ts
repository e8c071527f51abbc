<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>프린터가 사용 중입니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           네트워크 검색 중...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> 기다리는 중. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;연결 시도 중...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>기타 추가</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>AP 모드</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>연결 시도 중...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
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
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>연결된 네트워크(SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>장치 상태</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>네트워크 이름(SSID) 입력</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>네트워크 이름(SSID) 입력...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>비밀번호 입력...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP 유형</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>네트워크 검색 중...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>여기에 프린터 이름 입력</translation>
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
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>프린터 IP</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>프린터 모델</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>검색 후 선택</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>네트워크 선택</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Wi-Fi 시작</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>무선 연결 중지 / 설정 변경</translation>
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
        <source>This setting did not work.</source>
        <translation>이 설정이 작동하지 않았습니다.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>WiFi 설정</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>WiFi가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>무선 2.5GHz MAC 주소</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  이제부터 프린터가 WiFi를 사용하도록 설정되었습니다
• 이제 USB 케이블을 안전하게 분리할 수 있습니다</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• 지금 WiFi Box의 전원을 끄지 마세요!</translation>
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
