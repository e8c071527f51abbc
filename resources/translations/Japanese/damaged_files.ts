<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>モデルを %1 に保存できませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>モデルを %1 に保存できませんでした: フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>モデルを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>設定を読み込めなかったため、既定値から開始します。破損したファイルは %1 として保存されました。</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>保存されたアカウントを読み込めなかったため、空の状態から開始します。破損したファイルは %1 として保存されました。</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>読み込めず一覧に表示されない印刷記録: %1</translation>
    </message>
</context>
</TS>
