<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>Сторінка продукту VOZazaro</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. Усі права захищено.</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>Для відгуків і повідомлень про помилки зверніться до підтримки</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Довідковий центр</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Зв'язатися з нами</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Сторінка довідки</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>Докладніше про VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>Послуги та підтримка VOZazaro</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>Про VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Версія</translation>
    </message>
</context>
</TS>
