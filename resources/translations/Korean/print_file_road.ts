<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>인쇄 파일을 %1에 저장할 수 없습니다: 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>인쇄 파일을 %1에 저장할 수 없습니다: 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>인쇄 파일을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>이 파일을 인쇄하기에 알맞은 재료가 없습니다.(장착됨: %1, 이 파일에는 슬라이스할 때 사용한 재료가 적혀 있지 않습니다)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>%1을(를) 열 수 없습니다.
파일이 아니라 폴더입니다.</translation>
    </message>
</context>
</TS>
