<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>プライバシー設定</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>操作とプリンターの統計を DEZadiderar に送信し、製品とサービスの改善に協力します。</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>スライス</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>自動配置</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>インポート時に自動配置する</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>この設定は作業領域が空のときだけ変更できます。</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>自動接地</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>自動ポリゴン削減</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>モデルの面数が次の値を超えたら自動削減する</translation>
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
        <translation>インポート時に自動修復を有効にする。</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>ノズル 1 フィラメント設定</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>ノズル 2 フィラメント設定</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>1 m あたりのコスト</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>インク価格</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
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
        <translation>詳細</translation>
    </message>
</context>
</TS>
