<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>Не удалось сохранить профиль в %1. Проверьте, что в папку можно записывать.</translation>
    </message>
</context>
</TS>
