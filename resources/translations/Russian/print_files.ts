<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Сохранить как (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Файл сохраняется...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Не удалось сохранить файл печати в %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
</TS>
