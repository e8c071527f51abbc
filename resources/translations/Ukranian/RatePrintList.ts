<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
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
        <source>APPLY TO NEXT PRINT</source>
        <translation>ЗАСТОСУВАТИ ДО НАСТУПНОГО</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Назва об'єкта</translation>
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
        <source>Finished at</source>
        <translation>Час завершення</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Час друку</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
</context>
</TS>
