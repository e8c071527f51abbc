<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>未評分</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>套用至下次列印</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>更多詳細資料</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>物件名稱</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Finished at</source>
        <translation>完成時間</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>列印時間</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評分</translation>
    </message>
</context>
</TS>
