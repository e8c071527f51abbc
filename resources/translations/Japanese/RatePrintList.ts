<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>未評価</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>次の印刷に適用</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>オブジェクト名</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Finished at</source>
        <translation>完了時刻</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>印刷時間</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
</context>
</TS>
