<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>Готово до нарізання</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>Завантаження моделі...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>Збереження моделі...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>Відновлення моделі..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>Завантажте модель...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>Заповнення...</translation>
    </message>
</context>
</TS>
