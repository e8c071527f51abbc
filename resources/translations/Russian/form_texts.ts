<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FeedBack</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I would like to participate in the user experience improvement program, system parameters  will be sent to VUR printing automatically.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Я хочу участвовать в программе улучшения качества; параметры системы будут автоматически отправляться в VUR printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto FeedBack</source>
        <translation>Автоматический отзыв</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MaskDialog</name>
    <message>
        <source>G-code contains an unsupported temperature setting
(Nozzle: 299°C, Printbed:  139°C)


You can print with our modified setting
(Nozzle: 299°C will be changed to 240°C, Printbed: 139°C will be changed to 90°C)</source>
        <translation>G-код содержит неподдерживаемую настройку температуры
(Сопло: 299°C, Стол:  139°C)


Можно печатать с изменёнными настройками
(Сопло: 299°C будет изменено на 240°C, Стол: 139°C будет изменено на 90°C)</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>~ %1 %2/m</source>
        <translation>~ %1 %2/m</translation>
    </message>
    <message>
        <source>український -- Ukranian</source>
        <translation>український -- Ukranian</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
