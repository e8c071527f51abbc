<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Privacy</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>ОТКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>РАЗРЕШИТЬ</translation>
    </message>
    <message>
        <source>The privacy policy page is not configured.</source>
        <translation>Страница политики конфиденциальности не настроена.</translation>
    </message>
    <message>
        <source>The contact address is not configured.</source>
        <translation>Контактный адрес не настроен.</translation>
    </message>
</context>
</TS>
