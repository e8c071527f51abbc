<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>プロファイルを %1 に保存できませんでした。フォルダーに書き込めるか確認してください。</translation>
    </message>
</context>
</TS>
