<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Filter Condition</source>
        <translation>Умова фільтра</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <translation>Текст містить</translation>
    </message>
    <message>
        <source>Object Name / Note</source>
        <translation>Назва об'єкта / Нотатка</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Невдача</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>Без оцінки</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>Невдача</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>Без оцінки</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Матеріал</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Витрачений час</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Час завершення</translation>
    </message>
</context>
</TS>
