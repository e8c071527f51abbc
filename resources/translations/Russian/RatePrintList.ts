<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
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
        <source>APPLY TO NEXT PRINT</source>
        <translation>ПРИМЕНИТЬ К СЛЕДУЮЩЕЙ</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Имя объекта</translation>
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
        <source>Finished at</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Время печати</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
</context>
</TS>
