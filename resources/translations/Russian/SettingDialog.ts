<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Настройки конфиденциальности</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>Разрешить отправку статистики использования и принтера в DEZadiderar для улучшения наших продуктов и услуг.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Нарезка</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>Автоположение</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>Импортировать объект(ы) с автоположением</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>Параметр можно изменить только при пустой рабочей области.</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>Автоопускание</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>Автоматическое уменьшение граней</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>Уменьшать грани, если их у модели больше, чем</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>граней</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>Автовосстановление</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>Включить автовосстановление при импорте.</translation>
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
        <translation>Цена</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>Цена за метр</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>Цена чернил</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенный</translation>
    </message>
</context>
</TS>
