<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>Не удалось сохранить файл печати в %1: диск заполнен.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>Не удалось сохранить файл печати в %1: запись в папку невозможна.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>Не удалось сохранить файл печати в %1: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>Нет подходящего материала для печати этого файла.(Установлен: %1; в файле не указан материал, для которого он был нарезан)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>Не удаётся открыть %1.
Это папка, а не файл.</translation>
    </message>
</context>
</TS>
