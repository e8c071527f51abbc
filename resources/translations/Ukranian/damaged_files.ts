<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>Не вдалося зберегти модель у %1: диск заповнений.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>Не вдалося зберегти модель у %1: запис до теки неможливий.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>Не вдалося зберегти модель у %1: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>Не вдалося прочитати налаштування, їх скинуто до типових значень. Пошкоджений файл збережено як %1.</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>Не вдалося прочитати збережені облікові записи, список розпочато заново. Пошкоджений файл збережено як %1.</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>Записи друку, які не вдалося прочитати і які не показано: %1</translation>
    </message>
</context>
</TS>
