<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>更新ファイルをダウンロード中…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>新しいバージョンがあります。今すぐ更新しますか？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>ソフトウェアの更新に失敗しました...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>ソフトウェアの新しいバージョンが見つかりました</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>インストール後、更新により VOZazaro が自動的に再起動し、保存されていないモデルは完全に失われます。インストール前にファイルを保存してください。 </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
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
        <translation>Caps Lock がオンです</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>パスワードをお忘れですか？ログインに複数回失敗しました。</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>メールアドレスが正しくありません</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>メールアドレス/パスワードを入力</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>インターネットに接続されていません。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>DEZAdiderar アカウント</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>ログイン情報を保存</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>アカウントサービスが設定されていません。</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>ログアウト</translation>
    </message>
</context>
</TS>
