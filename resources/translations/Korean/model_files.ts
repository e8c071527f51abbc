<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%2개 삼각형 중 %1개 (모델에 없는 꼭짓점이나 텍스처 점을 가리킴)</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>기본 재료의 색상 (해당 삼각형은 회색으로 표시됨)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>텍스처 이미지 (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>다른 모델 파트의 개체 (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>3MF 라이브러리가 이 패키지를 읽지 못했습니다 (%1). 모델 파트를 직접 읽었지만 다음을 읽지 못했습니다: %2.</translation>
    </message>
</context>
</TS>
