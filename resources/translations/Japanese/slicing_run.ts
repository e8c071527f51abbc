<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Not sliced: a model lies outside the print area.</source>
        <translation>スライスされていません：モデルが印刷範囲の外にあります。</translation>
    </message>
    <message>
        <source>Not sliced: press PREPARE again once it is lit.</source>
        <translation>スライスされていません：PREPARE が点灯したらもう一度押してください。</translation>
    </message>
    <message>
        <source>Slicing - Complete</source>
        <translation>スライス - 完了</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>キャンセル中...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備中...</translation>
    </message>
    <message>
        <source>VOZazaro 1- 3w Encrypted Error</source>
        <translation>VOZazaro 1- 3w 暗号化エラー</translation>
    </message>
    <message>
        <source>VOZazaro 2- 3w Encrypted Error</source>
        <translation>VOZazaro 2- 3w 暗号化エラー</translation>
    </message>
    <message>
        <source>VOZazaro 3- 3w Encrypted Error</source>
        <translation>VOZazaro 3- 3w 暗号化エラー</translation>
    </message>
    <message>
        <source>VOZazaro4 - 3w Encrypted Error</source>
        <translation>VOZazaro4 - 3w 暗号化エラー</translation>
    </message>
    <message>
        <source>VOZazaro 5- 3w Encrypted Error</source>
        <translation>VOZazaro 5- 3w 暗号化エラー</translation>
    </message>
    <message>
        <source>VOZazaro 6- 3w Encrypted Error</source>
        <translation>VOZazaro 6- 3w 暗号化エラー</translation>
    </message>
    <message>
        <source>VOZazaro 7- 3w Encrypted Error</source>
        <translation>VOZazaro 7- 3w 暗号化エラー</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Finish</source>
        <translation>VOZazaro - 3w 復号完了</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Error</source>
        <translation>VOZazaro - 3w 復号エラー</translation>
    </message>
    <message>
        <source>VOZazaro 8- 3w Encrypt Error</source>
        <translation>VOZazaro 8- 3w 暗号化エラー</translation>
    </message>
    <message>
        <source>VOZazaro 9- 3w Encrypted Finish</source>
        <translation>VOZazaro 9- 3w 暗号化完了</translation>
    </message>
    <message>
        <source>VOZazaro 10- 3w Encrypted Error</source>
        <translation>VOZazaro 10- 3w 暗号化エラー</translation>
    </message>
</context>
</TS>
