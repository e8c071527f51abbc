<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>Не удалось рассчитать самую прочную ориентацию: инструменты сетки недоступны. Модель осталась без изменений.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>Не удалось повернуть модель для уменьшения поддержек: инструменты сетки недоступны. Модель осталась без изменений.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>Не удалось сделать абажур из этой модели; модель осталась без изменений.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>Не удалось разделить модель; она осталась без изменений.</translation>
    </message>
</context>
</TS>
