<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>スライスの準備完了</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>モデルを読み込み中...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>モデルを保存中...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>モデルを修復中..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>モデルを読み込んでください...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>インフィル中...</translation>
    </message>
</context>
</TS>
