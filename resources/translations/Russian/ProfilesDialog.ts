<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>Назовите профиль</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>Это имя файла уже используется. Заменить его?</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>СОХРАНИТЬ ПРОФИЛЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>Удалить этот профиль?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>Основные настройки этих двух профилей различаются. Выберите профиль, который будет использоваться как образец.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
</context>
</TS>
