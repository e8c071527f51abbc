<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>正在下載更新檔案…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>有新版本可用。立即更新？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>版本說明</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>軟體更新失敗...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>發現軟體新版本</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>軟體更新安裝後將自動重新啟動 VOZazaro，所有未儲存的模型將永久遺失。請在安裝前儲存所有檔案。 </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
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
        <translation>大寫鎖定已開啟</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>忘記密碼？多次登入失敗。</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>電子郵件地址錯誤</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>請輸入電子郵件/密碼</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>無網際網路連線。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>DEZAdiderar 帳戶</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>未設定帳戶服務。</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>登出</translation>
    </message>
</context>
</TS>
