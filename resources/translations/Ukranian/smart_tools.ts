<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>Не вдалося обчислити найміцнішу орієнтацію: інструменти сітки недоступні. Модель залишилася без змін.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>Не вдалося повернути модель для зменшення підтримок: інструменти сітки недоступні. Модель залишилася без змін.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>Не вдалося зробити абажур із цієї моделі; модель залишилася без змін.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>Не вдалося розділити модель; вона залишилася без змін.</translation>
    </message>
</context>
</TS>
