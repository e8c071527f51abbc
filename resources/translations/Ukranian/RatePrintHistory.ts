<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРИТИ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Finished at</source>
        <translation>Час завершення</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Час друку</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Назва об'єкта</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Матеріал</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>СПРОБУВАТИ ЗНОВУ</translation>
    </message>
    <message>
        <source>No matching records found...</source>
        <translation>Відповідних записів не знайдено</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>ІСТОРІЯ ДРУКУ</translation>
    </message>
</context>
</TS>
