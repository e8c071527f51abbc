<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PreviewModeToolTips</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color Texture:
Displays the object using its color texture information.</source>
        <translation>カラーテクスチャ:
オブジェクトのカラーテクスチャ情報を使って表示します。</translation>
    </message>
    <message>
        <source>Geometric:
Displays the object using its geometric pattern information.</source>
        <translation>ジオメトリ:
オブジェクトの幾何形状の情報を使って表示します。</translation>
    </message>
    <message>
        <source>X-Ray:
Displays the object in detail using the see-through effect.</source>
        <translation>X 線:
透過効果でオブジェクトを詳しく表示します。</translation>
    </message>
    <message>
        <source>Click &quot;PREPARE&quot; to display the preview results of the object after slicing.</source>
        <translation>「準備」をクリックすると、スライス後のオブジェクトのプレビューが表示されます。</translation>
    </message>
    <message>
        <source>Preview:
Displays the object after it is sliced.</source>
        <translation>プレビュー:
スライス後のオブジェクトを表示します。</translation>
    </message>
</context>
</TS>
