<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>모델을 %1에 저장할 수 없습니다: 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>모델을 %1에 저장할 수 없습니다: 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>모델을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>설정을 읽을 수 없어 기본값으로 시작합니다. 손상된 파일은 %1(으)로 보관되었습니다.</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>저장된 계정을 읽을 수 없어 빈 상태로 시작합니다. 손상된 파일은 %1(으)로 보관되었습니다.</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>읽을 수 없어 목록에 표시되지 않은 출력 기록: %1</translation>
    </message>
</context>
</TS>
