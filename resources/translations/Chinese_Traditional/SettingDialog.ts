<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>隱私權設定</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>允許將互動與印表機統計資料傳送給 DEZadiderar，以協助改善我們的產品與服務。</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>切層</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>自動定位</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>匯入物件時自動定位</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>僅能在工作區為空時變更此設定。</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>自動落地</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>自動減面</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>模型面數大於下列數值時啟用自動減面</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>自動修復</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>匯入物件時啟用自動修復。</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>編輯器</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>貨幣</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>噴頭 1 線材屬性</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>噴頭 2 線材屬性</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>每公尺成本</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>墨水價格</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>成本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
</context>
</TS>
