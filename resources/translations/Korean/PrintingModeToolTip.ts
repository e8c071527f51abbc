<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PrintingModeToolTip</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Print with Nozzle 1.</source>
        <translation>노즐 1로 인쇄합니다.</translation>
    </message>
    <message>
        <source>Print with Nozzle 2.</source>
        <translation>노즐 2로 인쇄합니다.</translation>
    </message>
    <message>
        <source>Nozzle-1 and Nozzele-2 print object in turn in the same area.</source>
        <translation>노즐 1과 노즐 2가 같은 영역에서 번갈아 인쇄합니다.</translation>
    </message>
    <message>
        <source>Nozzle 1 and Nozzele 2 print different object in different area at the same time.</source>
        <translation>노즐 1과 노즐 2가 서로 다른 영역에서 서로 다른 개체를 동시에 인쇄합니다.</translation>
    </message>
    <message>
        <source>Print color object, Nozzle 1 is normal material and Nozzle 2 is color ink.</source>
        <translation>컬러 개체를 인쇄합니다. 노즐 1은 일반 재료, 노즐 2는 컬러 잉크입니다.</translation>
    </message>
    <message>
        <source>400mm</source>
        <translation>400mm</translation>
    </message>
    <message>
        <source>700mm</source>
        <translation>700mm</translation>
    </message>
</context>
</TS>
