<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Filter Condition</source>
        <translation>Условие фильтра</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <translation>Текст содержит</translation>
    </message>
    <message>
        <source>Object Name / Note</source>
        <translation>Имя объекта / Заметка</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Неудача</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>Без оценки</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>Неудача</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>Без оценки</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Затраченное время</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Время окончания</translation>
    </message>
</context>
</TS>
