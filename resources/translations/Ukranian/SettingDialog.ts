<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Налаштування конфіденційності</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>Дозволити надсилання статистики використання та принтера до DEZadiderar для покращення наших продуктів і послуг.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Нарізання</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>Автоположення</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>Імпортувати об'єкт(и) з автоположенням</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>Параметр можна змінити лише за порожньої робочої області.</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>Автоопускання</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>Автоматичне зменшення граней</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>Зменшувати грані, якщо їх у моделі більше, ніж</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>граней</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>Автовідновлення</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>Увімкнути автовідновлення під час імпорту.</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>Пруток сопла 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>Пруток сопла 2</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вага</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>Ціна за метр</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>Ціна чорнила</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Вартість</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базовий</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Розширений</translation>
    </message>
</context>
</TS>
