<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>正在下载更新文件…</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>版本说明</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>软件更新失败...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>发现软件新版本</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>软件更新安装后将自动重启 VOZazaro，所有未保存的模型将永久丢失。请在安装前保存所有文件。 </translation>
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
        <translation>大写锁定已开启</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>忘记密码？多次登录失败。</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>电子邮件地址错误</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>请输入电子邮件/密码</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>无互联网连接。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>请输入电子邮件地址</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>DEZAdiderar 账户</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>未配置账户服务。</translation>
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
        <translation>登录</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>退出登录</translation>
    </message>
</context>
</TS>
