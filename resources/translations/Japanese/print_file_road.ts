<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The print file could not be saved to %1: the disk is full.</source>
        <translation>印刷ファイルを %1 に保存できませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: the folder cannot be written to.</source>
        <translation>印刷ファイルを %1 に保存できませんでした: フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1: %2</source>
        <translation>印刷ファイルを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; this file does not name the material it was sliced for)</source>
        <translation>このファイルの印刷に適した材料がありません。(取り付け済み: %1、このファイルにはスライス時の材料が記載されていません)</translation>
    </message>
</context>
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>%1 を開けません。
これはフォルダーで、ファイルではありません。</translation>
    </message>
</context>
</TS>
