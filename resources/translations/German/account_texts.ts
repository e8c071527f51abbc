<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>Update-Datei wird heruntergeladen…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>Eine neue Version ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>Software-Update fehlgeschlagen...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>Neue Softwareversion gefunden</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>Nach der Installation startet das Update VOZazaro automatisch neu; nicht gespeicherte Modelle gehen dabei endgültig verloren. Bitte speichern Sie vor der Installation alle Dateien. </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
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
        <translation>Feststelltaste ist aktiviert</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>Passwort vergessen? Mehrere Anmeldungen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>Falsche E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>E-Mail/Passwort eingeben</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Keine Internetverbindung.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>Bitte E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>DEZAdiderar-Konto</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>Der Kontodienst ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>Abmelden</translation>
    </message>
</context>
</TS>
