<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>无法计算最坚固的摆放方向：网格工具不可用。模型保持不变。</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>无法旋转模型以减少支撑：网格工具不可用。模型保持不变。</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>无法从此模型制作灯罩；模型保持不变。</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>无法拆分模型；模型保持不变。</translation>
    </message>
</context>
</TS>
