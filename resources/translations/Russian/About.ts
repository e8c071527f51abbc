<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>Страница продукта VOZazaro</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. Все права защищены.</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>Для отзывов и сообщений об ошибках обратитесь в поддержку</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>Подробнее о VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>Услуги и поддержка VOZazaro</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>О программе VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Версия</translation>
    </message>
</context>
</TS>
