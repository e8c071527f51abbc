<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>Не вдалося зашифрувати файл друку (код %1).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Не вдалося прочитати файл.</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>Файл не є файлом друку або неповний.</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>Не вдалося записати вихідний файл.</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>Файл друку пошкоджено або змінено після запису.</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>Відсутня бібліотека шифрування файлів друку.</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>Невідомий тип файлу друку.</translation>
    </message>
</context>
</TS>
