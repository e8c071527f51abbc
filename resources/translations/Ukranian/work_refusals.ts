<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>Файл відкривається. Дочекайтеся завершення відкриття.</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>Завдання друку готується до надсилання на принтер. Дочекайтеся завершення надсилання.</translation>
    </message>
</context>
</TS>
