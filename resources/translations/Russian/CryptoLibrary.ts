<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>Не удалось зашифровать файл печати (код %1).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>Файл не является файлом печати или неполон.</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>Не удалось записать выходной файл.</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>Файл печати повреждён или был изменён после записи.</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>Отсутствует библиотека шифрования файлов печати.</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>Неизвестный тип файла печати.</translation>
    </message>
</context>
</TS>
