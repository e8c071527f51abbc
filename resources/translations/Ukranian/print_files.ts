<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Зберегти як (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Файл зберігається...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обробка...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Не вдалося зберегти файл друку в %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
</context>
</TS>
