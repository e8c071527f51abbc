<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PreviewModeToolTips</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color Texture:
Displays the object using its color texture information.</source>
        <translation>Color Texture:
Displays the object using its color texture information.</translation>
    </message>
    <message>
        <source>Geometric:
Displays the object using its geometric pattern information.</source>
        <translation>Geometric:
Displays the object using its geometric pattern information.</translation>
    </message>
    <message>
        <source>X-Ray:
Displays the object in detail using the see-through effect.</source>
        <translation>X-Ray:
Displays the object in detail using the see-through effect.</translation>
    </message>
    <message>
        <source>Click &quot;PREPARE&quot; to display the preview results of the object after slicing.</source>
        <translation>Click &quot;PREPARE&quot; to display the preview results of the object after slicing.</translation>
    </message>
    <message>
        <source>Preview:
Displays the object after it is sliced.</source>
        <translation>Preview:
Displays the object after it is sliced.</translation>
    </message>
</context>
</TS>
