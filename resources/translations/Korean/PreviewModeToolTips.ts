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
        <translation>컬러 텍스처:
개체의 컬러 텍스처 정보로 표시합니다.</translation>
    </message>
    <message>
        <source>Geometric:
Displays the object using its geometric pattern information.</source>
        <translation>지오메트리:
개체의 기하 형상 정보로 표시합니다.</translation>
    </message>
    <message>
        <source>X-Ray:
Displays the object in detail using the see-through effect.</source>
        <translation>엑스레이:
투시 효과로 개체를 자세히 표시합니다.</translation>
    </message>
    <message>
        <source>Click &quot;PREPARE&quot; to display the preview results of the object after slicing.</source>
        <translation>&quot;준비&quot;를 클릭하면 슬라이싱 후 개체의 미리 보기가 표시됩니다.</translation>
    </message>
    <message>
        <source>Preview:
Displays the object after it is sliced.</source>
        <translation>미리 보기:
슬라이싱 후의 개체를 표시합니다.</translation>
    </message>
</context>
</TS>
