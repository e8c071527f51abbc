<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>Готово к нарезке</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>Загрузка модели...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>Сохранение модели...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>Восстановление модели..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>Загрузите модель...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>Заполнение...</translation>
    </message>
</context>
</TS>
