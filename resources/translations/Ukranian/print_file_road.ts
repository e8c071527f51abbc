<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>Не вдалося зберегти файл друку в %1: диск заповнений.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>Не вдалося зберегти файл друку в %1: запис до теки неможливий.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>Не вдалося зберегти файл друку в %1: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>Немає відповідного матеріалу для друку цього файлу.(Встановлено: %1; у файлі не вказано матеріал, для якого його було нарізано)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>Не вдається відкрити %1.
Це тека, а не файл.</translation>
    </message>
</context>
</TS>
