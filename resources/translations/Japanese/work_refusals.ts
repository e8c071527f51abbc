<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>ファイルを開いています。開き終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>プリンターに送る印刷データを準備しています。送信が終わるまでお待ちください。</translation>
    </message>
</context>
</TS>
