<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>Основное управление</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>Показ слоёв</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>Показ сопел</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>GCode type display</source>
        <translation>Показ по типу G-code</translation>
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
        <source>High light top layer</source>
        <translation>Выделить верхний слой</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>Показ пустотелым</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>Оставить слоёв</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
</context>
</TS>
