<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>インフィル密度</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>インフィルの種類</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>積層ピッチ</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>最初の層の高さ</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>印刷速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>リトラクト長</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>リトラクト速度</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>ディテールしきい値</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>ブリッジ検出</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--ブリッジ押出比率</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--サポートの種類</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- サポート密度</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- サポート用エクストルーダー</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- オーバーハングしきい値</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- サポートの隙間</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- サポートの延長</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>ラフト</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- ラフトの種類</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- ラフトの隙間</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>ブリム</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--ブリム幅</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>シェル厚さ 通常</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>シェル厚さ 上面</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>シェル厚さ 下面</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>押出しない移動で印刷済み部分を横切らない</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>待機温度制御</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>内側シェル（インセット）</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>シェル通常速度</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>シェル表面速度</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>シェル小半径速度（半径 &lt; 6.5mm）</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>インフィル通常速度</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>インフィル上面速度</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>ソリッドインフィル速度</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>ブリッジ印刷速度</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>非印刷移動速度</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>最下層速度</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>小さな部品の速度自動調整</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- サポートの押出比率</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- サポートの角度</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- ラフトの密度</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- ラフトの押出比率</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>作動しきい値（最小移動距離）</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>リトラクト時のノズル持ち上げ</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>移動後の追加フィラメント &lt; リトラクション</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>各層の開始時にリトラクト</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>現在の外周内ではリトラクトしない</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>シェル押出比率</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>シェル隙間埋め押出比率</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>インフィル押出比率</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>表面アイロンを有効にする</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--アイロン線幅</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--アイロン速度</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>補強を有効にする</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>補強の種類</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>ノズル 1 の通常レイヤー数</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>ノズル 2 の補強レイヤー数</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>シームのコーナー設定</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>予想時間</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>プリンターの種類</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>ノズル径</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>ベッド温度</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>最初のレイヤーのベッド温度</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>ベッド温度の変更開始</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>ノズル温度</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>最初のレイヤーのノズル温度</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>エクストルーダー 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>印刷履歴</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>スライス設定</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>次の印刷に適用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>モデルプレビュー</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>リトラクション</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>押出比率</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>表面アイロン</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>補強</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>適用中</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>適用済み</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>ノズル1: </translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>ノズル2: </translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>薄い</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>厚い</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>中空</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>低</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>中</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>高</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>ソリッド</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>中</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>高</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>ハニカム</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>ジャイロイド</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心円</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>セル構造</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>軽量</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>エクストルーダー</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>輪郭に沿う</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>スマート非表示</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
</context>
</TS>
