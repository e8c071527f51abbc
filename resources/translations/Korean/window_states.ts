<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>슬라이싱 준비 완료</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>모델 불러오는 중...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>모델 저장 중...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>모델 복구 중..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>모델을 불러오세요...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>내부 채우는 중...</translation>
    </message>
</context>
</TS>
