<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%1 из %2 треугольников, ссылающихся на вершины или точки текстуры, которых нет в модели</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>цвета базовых материалов (эти треугольники показаны серым)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>изображения текстур (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>объекты других частей модели (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>Библиотека 3MF не смогла прочитать этот пакет (%1). Его часть с моделью прочитана напрямую, но не удалось прочитать: %2.</translation>
    </message>
</context>
</TS>
