<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>Baixando o arquivo de atualização…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>Uma nova versão está disponível. Atualizar agora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>Falha na atualização do software...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>Nova versão do software encontrada</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>Após a instalação, a atualização reiniciará o VOZazaro automaticamente e os modelos não salvos serão perdidos permanentemente. Salve seus arquivos antes da instalação. </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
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
        <translation>Caps Lock ativado</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>Esqueceu a senha? Várias tentativas de login falharam.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu sua senha?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>Endereço de e-mail incorreto</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>Digite seu e-mail/senha</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Sem conexão com a Internet.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>Digite seu e-mail</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>Conta DEZAdiderar</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Lembrar de mim</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>O serviço de conta não está configurado.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>Sair</translation>
    </message>
</context>
</TS>
