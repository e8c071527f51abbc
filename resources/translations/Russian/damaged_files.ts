<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>Не удалось сохранить модель в %1: диск заполнен.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>Не удалось сохранить модель в %1: запись в папку невозможна.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>Не удалось сохранить модель в %1: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>Не удалось прочитать настройки, они сброшены к значениям по умолчанию. Повреждённый файл сохранён как %1.</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>Не удалось прочитать сохранённые учётные записи, список начат заново. Повреждённый файл сохранён как %1.</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>Записи печати, которые не удалось прочитать и которые не показаны: %1</translation>
    </message>
</context>
</TS>
