<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(Не в сети)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(Принтер не подключен)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Принтер не подключен</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>Сопло 01 (левое)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>Сопло 02 (правое)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>Профиль материала (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>Профиль материала (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Коэффициент экструзии</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Ретракт</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Разглаживание поверхности</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>левый</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>правый</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Полый</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошной</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Черновое</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>Высокая детализация</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>Полый режим</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартное</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>Сопло не найдено. Установите сопло и повторите попытку.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер занят. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>SD-карта не найдена, печать отменена. Вставьте SD-карту из комплекта принтера и повторите попытку.</translation>
    </message>
</context>
</TS>
