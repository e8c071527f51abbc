<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>가장 튼튼한 방향을 계산할 수 없습니다: 메시 도구를 사용할 수 없습니다. 모델은 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>서포트를 줄이도록 모델을 회전할 수 없습니다: 메시 도구를 사용할 수 없습니다. 모델은 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>이 모델로 램프 갓을 만들 수 없습니다. 모델은 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>모델을 분할할 수 없습니다. 모델은 그대로 유지되었습니다.</translation>
    </message>
</context>
</TS>
