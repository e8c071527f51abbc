<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>ВИМКНУТИ</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>ДОЗВОЛИТИ</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>Сторінку політики конфіденційності не налаштовано.</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>Контактну адресу не налаштовано.</translation>
    </message>
</context>
</TS>
