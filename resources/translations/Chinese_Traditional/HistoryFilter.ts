<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Filter Condition</source>
        <translation>篩選條件</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <translation>包含文字</translation>
    </message>
    <message>
        <source>Object Name / Note</source>
        <translation>物件名稱 / 備註</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評分</translation>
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
        <source>fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>未評分</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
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
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>經過時間</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>完成時間</translation>
    </message>
</context>
</TS>
