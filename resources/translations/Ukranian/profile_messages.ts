<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>Не вдалося зберегти профіль у %1. Перевірте, що в теку можна записувати.</translation>
    </message>
</context>
</TS>
