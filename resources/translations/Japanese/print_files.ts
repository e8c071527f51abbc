<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>名前を付けて保存 (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>ファイルを保存しています...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>プリントファイルを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
</context>
</TS>
