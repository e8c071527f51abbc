<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%1 з %2 трикутників, що посилаються на вершини або точки текстури, яких немає в моделі</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>кольори базових матеріалів (ці трикутники показано сірим)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>зображення текстур (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>об'єкти інших частин моделі (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>Бібліотека 3MF не змогла прочитати цей пакет (%1). Його частину з моделлю прочитано напряму, але не вдалося прочитати: %2.</translation>
    </message>
</context>
</TS>
