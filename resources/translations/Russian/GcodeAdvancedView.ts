<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>Режим отображения цвета</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>Предпросмотр того, как будут выглядеть объекты после печати с ICC-профилем принтера.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>Показ слоёв</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>Задайте диапазон отображаемых слоёв.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Показать/скрыть подробности</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>Один слой</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>Показ слоёв по структуре объекта.</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Оболочка</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Заполнение</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Поддержки</translation>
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
