<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>&amp;%1 1</source>
        <translation>&amp;%1 1</translation>
    </message>
    <message>
        <source>&amp;%1 2</source>
        <translation>&amp;%1 2</translation>
    </message>
    <message>
        <source>&amp;Auto Placement</source>
        <translation>&amp;Авторозміщення</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>По &amp;центру</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Клонувати</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>&amp;Опустити на стіл</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>&amp;Нова робоча область</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Скинути</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;OpenGL або відеокарта вашої системи несумісні з VOZazaro.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Рекомендується оновити драйвер відеокарти до останньої версії або використати відеокарту з підтримкою OpenGL 2.1 або вище.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Виявлена версія OpenGL: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Вирівнювання</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>НЕМОЖЛИВО ВИБРАТИ ОБ’ЄКТ. ПЕРЕВИЩЕНО ДОПУСТИМИЙ РОЗМІР</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Екструдер</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>лівий</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>Версія OpenGL </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>правий</translation>
    </message>
</context>
</TS>
