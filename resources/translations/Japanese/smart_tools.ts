<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>最も強度の高い向きを計算できませんでした。メッシュツールが利用できません。モデルは変更されていません。</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>サポートを減らすためにモデルを回転できませんでした。メッシュツールが利用できません。モデルは変更されていません。</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>このモデルからランプシェードを作成できませんでした。モデルは変更されていません。</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>モデルを分割できませんでした。モデルは変更されていません。</translation>
    </message>
</context>
</TS>
