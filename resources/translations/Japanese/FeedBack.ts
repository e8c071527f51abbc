<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>オブジェクトが小さすぎます</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>自動スケール</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>インチで読み込む</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>選択したオブジェクトは小さいです。拡大しますか？</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．オブジェクトの元のサイズ: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．(%1) X (%2) X (%3) mm³ に自動スケール</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．インチで読み込む（スケール後）%1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>このモデルの読み込み中に画像ファイルが見つかりませんでした。

画像ファイルが 3D モデルファイル (.obj) およびマテリアルファイル (.png) と同じフォルダーにあることを確認してください。
マテリアルファイル (.mtl) に正しい画像ファイル名が記載されていることを確認してください。</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - エラー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>ファイルを開けません。DEZadiderar アカウントでログインしてから開いてください。それでも開けない場合は、ファイルをもう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>ワークスペースがリセットされます。現在のオブジェクトを保存しますか？</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>このファイル形式で保存すると、テクスチャマッピング情報が失われます。モデルは .obj または .amf 形式で保存することをお勧めします。このファイル形式で保存を続けますか？</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>ワークスペースがリセットされます。</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>選択したファイルを表示できません。
ファイルの内容が欠けているか、破損しています。</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>このファイル形式 %1 では保存できません</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．オブジェクトの元のサイズ: (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．インチで読み込む（スケール後）(%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>オブジェクトが大きすぎます。自動的にサイズを変更しますか？</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>プロファイルはすでに存在します。上書きしますか、名前を変更しますか？</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>開こうとしているファイルが見つからないか、VOZazaro で検証できません。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>選択したファイルを開けません。
このファイル形式はサポートされていません。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>選択したファイルを開けません。
ファイルを読み込めません。ファイルが存在し、読み取り権限があることを確認してください。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>選択したファイルを開けません。
このファイルはサポートされていない形式の機能を使用しています。</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>このモデルの読み込み中にマテリアルファイル (.mtl) が見つかりません。

モデルは色なしで読み込まれます。モデルファイル (.obj) に記載されたマテリアルファイルがモデルファイルと同じフォルダーにあることを確認してください。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>選択したファイルを開けません。
この 3MF パッケージにはモデルパートがありません。3D モデルを格納するパートが欠けています。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>選択したファイルを開けません。
このファイルは G-code ファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>%1 を開けません。
この名前のファイルはありません。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>選択したファイルを開けません。
開けるのは VRML97 (VRML V2.0) のシーンだけです。このファイルは VRML 1.0 または Inventor の形式か、VRML97 にないノードを使っています。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>選択したファイルを開けません。
シーンが大きすぎます: 三角形が 5,000,000 を超えるか、ファイルの合計が 512 MB を超えています。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>選択したファイルを開けません。
シーンの読み込みが 3 分を超えたため中止しました。</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>このシーンの読み込み中に画像ファイルが見つかりませんでした。

シーンはその画像なしで読み込まれます。VRML シーン (.wrl) に記された各画像ファイルが、シーン自身のフォルダーを基準として、シーンの示す場所にあるか確認してください。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>選択したファイルを開けません。
シーンのファイルが 8 階層より深く互いを取り込んでいるか、ファイルが自分自身を取り込んでいます。</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>%1 を開けません。
これはデバイス、パイプ、またはソケットで、ファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>選択したファイルを開けません。
シーンが取り込む %1 は、デバイス、パイプ、またはソケットで、ファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>選択したファイルを開けません。
シーンが取り込むファイルの一つが、デバイス、パイプ、またはソケットで、ファイルではありません。</translation>
    </message>
</context>
</TS>
