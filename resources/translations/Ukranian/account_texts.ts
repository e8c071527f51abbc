<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>Завантаження файлу оновлення…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>Доступна нова версія. Оновити зараз?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>Примітки до випуску</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>Не вдалося оновити програму...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>Знайдено нову версію програми</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>Після встановлення оновлення автоматично перезапустить VOZazaro, незбережені моделі буде втрачено назавжди. Збережіть файли перед встановленням. </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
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
        <translation>Увімкнено Caps Lock</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Адреса ел. пошти</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адреса ел. пошти</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>Забули пароль? Кілька спроб входу не вдалися.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Забули пароль?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Неправильний пароль</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>Неправильна адреса ел. пошти</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>Введіть ел. пошту/пароль</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Немає підключення до Інтернету.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>Введіть адресу ел. пошти</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>Обліковий запис DEZAdiderar</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запам’ятати мене</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>Службу облікових записів не налаштовано.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>або</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>Вийти</translation>
    </message>
</context>
</TS>
