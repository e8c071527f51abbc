<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>Основне керування</translation>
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
        <translation>Показ шарів</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Усі</translation>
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
        <translation>Показ за типом G-code</translation>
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
        <source>High light top layer</source>
        <translation>Виділити верхній шар</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>Показ порожнистим</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>Залишити шарів</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
</context>
</TS>
