<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PreviewModeToolTips</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color Texture:
Displays the object using its color texture information.</source>
        <translation>Цветная текстура:
Показ объекта с его цветной текстурой.</translation>
    </message>
    <message>
        <source>Geometric:
Displays the object using its geometric pattern information.</source>
        <translation>Геометрия:
Показ объекта по его геометрической форме.</translation>
    </message>
    <message>
        <source>X-Ray:
Displays the object in detail using the see-through effect.</source>
        <translation>Рентген:
Показ объекта в деталях с эффектом прозрачности.</translation>
    </message>
    <message>
        <source>Click &quot;PREPARE&quot; to display the preview results of the object after slicing.</source>
        <translation>Нажмите «ПОДГОТОВКА», чтобы увидеть объект после нарезки.</translation>
    </message>
    <message>
        <source>Preview:
Displays the object after it is sliced.</source>
        <translation>Просмотр:
Показ объекта после нарезки.</translation>
    </message>
</context>
</TS>
