<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>Une nouvelle version est disponible. Mettre à jour maintenant ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>Échec de la mise à jour du logiciel...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>Nouvelle version du logiciel trouvée</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>Après l'installation, la mise à jour redémarrera automatiquement VOZazaro et les modèles non enregistrés seront définitivement perdus. Enregistrez vos fichiers avant l'installation. </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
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
        <translation>Verr. Maj activée</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>Mot de passe oublié ? Plusieurs connexions ont échoué.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>Adresse e-mail incorrecte</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>Saisissez votre e-mail/mot de passe</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Aucune connexion Internet.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>Saisissez votre adresse e-mail</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>Compte DEZAdiderar</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>S'inscrire</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>Le service de compte n'est pas configuré.</translation>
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
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
</TS>
