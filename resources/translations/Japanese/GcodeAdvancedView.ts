<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>カラー表示モード</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>プリンターの ICC カラープロファイルで印刷した後のオブジェクトの見た目をプレビューします。</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>レイヤー表示設定</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>表示するレイヤーの範囲を設定します。</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>詳細の表示/非表示</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>単一レイヤー</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>オブジェクトの構造別にレイヤーを表示します。</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>インフィル</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>構造</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>ノズル</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>ノズル 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>ノズル 2</translation>
    </message>
</context>
</TS>
