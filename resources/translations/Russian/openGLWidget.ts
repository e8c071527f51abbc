<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>openGLWidget</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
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
        <translation>&amp;Авторазмещение</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>По &amp;центру</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Клонировать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Land</source>
        <translation>&amp;Опустить на стол</translation>
    </message>
    <message>
        <source>&amp;New Workspace</source>
        <translation>&amp;Новая рабочая область</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;The existing OpenGL or graphic card in your system is not compatible with VOZuveza.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It's recommended for you to update your graphic card driver to the newest version or change to another graphic card supporting that OpenGL 2.1 &amp; above.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Detected OpenGL Version: &lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;font size=3&gt;&lt;b&gt;OpenGL или видеокарта вашей системы несовместимы с VOZazaro.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Рекомендуется обновить драйвер видеокарты до последней версии или использовать видеокарту с поддержкой OpenGL 2.1 или выше.&lt;/font&gt;&lt;br&gt;&lt;br&gt;Обнаруженная версия OpenGL: &lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>CANNOT SELECT OBJECT. IT EXCEED THE SIZE LIMIT</source>
        <translation>НЕВОЗМОЖНО ВЫБРАТЬ ОБЪЕКТ. ПРЕВЫШЕН ДОПУСТИМЫЙ РАЗМЕР</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Экструдер</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>левый</translation>
    </message>
    <message>
        <source>OpenGL Version </source>
        <translation>Версия OpenGL </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>правый</translation>
    </message>
</context>
</TS>
