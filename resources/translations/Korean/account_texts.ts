<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>업데이트 파일 다운로드 중…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>새 버전을 사용할 수 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>소프트웨어 업데이트 실패...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>새 소프트웨어 버전을 찾았습니다</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>설치 후 업데이트가 VOZazaro를 자동으로 다시 시작하며 저장하지 않은 모델은 영구적으로 손실됩니다. 설치 전에 파일을 저장하세요. </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>LogIn</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capslock is on</source>
        <translation>Caps Lock이 켜져 있습니다</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>비밀번호를 잊으셨나요? 여러 번 로그인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>이메일 주소가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>이메일/비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>인터넷에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>DEZAdiderar 계정</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>가입</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>계정 서비스가 구성되지 않았습니다.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>로그아웃</translation>
    </message>
</context>
</TS>
