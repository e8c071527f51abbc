<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>印刷ファイルの暗号化に失敗しました (コード %1)。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>このファイルは印刷ファイルではないか、不完全です。</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>出力ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>印刷ファイルが破損しているか、書き込み後に変更されています。</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>印刷ファイルの暗号化ライブラリがありません。</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>不明な印刷ファイルの種類です。</translation>
    </message>
</context>
</TS>
