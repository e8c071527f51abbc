<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>Download del file di aggiornamento…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>È disponibile una nuova versione. Aggiornare ora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>Aggiornamento del software non riuscito...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>Trovata una nuova versione del software</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>Dopo l'installazione l'aggiornamento riavvierà automaticamente VOZazaro e i modelli non salvati andranno persi definitivamente. Salva i file prima dell'installazione. </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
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
        <translation>Bloc Maiusc attivo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>Password dimenticata? Più accessi non riusciti.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>Indirizzo e-mail errato</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>Inserisci e-mail/password</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Nessuna connessione a Internet.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>Inserisci l'indirizzo e-mail</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>Account DEZAdiderar</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>Il servizio account non è configurato.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oppure</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>Esci</translation>
    </message>
</context>
</TS>
