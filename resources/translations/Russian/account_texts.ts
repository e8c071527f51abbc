<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>Загрузка файла обновления…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>Доступна новая версия. Обновить сейчас?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>Не удалось обновить программу...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>Найдена новая версия программы</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>После установки обновление автоматически перезапустит VOZazaro, несохранённые модели будут безвозвратно потеряны. Сохраните файлы перед установкой. </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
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
        <translation>Включён Caps Lock</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>Забыли пароль? Несколько попыток входа не удались.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>Неверный адрес эл. почты</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>Введите эл. почту/пароль</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Нет подключения к Интернету.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>Введите адрес эл. почты</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>Учётная запись DEZAdiderar</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>Служба учётных записей не настроена.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>Выйти</translation>
    </message>
</context>
</TS>
