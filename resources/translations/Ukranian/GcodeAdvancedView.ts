<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>Режим відображення кольору</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>Попередній перегляд того, як виглядатимуть об’єкти після друку з ICC-профілем принтера.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>Показ шарів</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>Задайте діапазон шарів для показу.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Показати/сховати подробиці</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>Один шар</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>Показ шарів за структурою об’єкта.</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Оболонка</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Заповнення</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Підтримки</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Сопло</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>Сопло 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>Сопло 2</translation>
    </message>
</context>
</TS>
