<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>프로필을 %1에 저장할 수 없습니다. 폴더에 쓸 수 있는지 확인하십시오.</translation>
    </message>
</context>
</TS>
