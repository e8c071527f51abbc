<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>無法計算最堅固的擺放方向：網格工具無法使用。模型維持不變。</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>無法旋轉模型以減少支撐：網格工具無法使用。模型維持不變。</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>無法從此模型製作燈罩；模型維持不變。</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>無法分割模型；模型維持不變。</translation>
    </message>
</context>
</TS>
