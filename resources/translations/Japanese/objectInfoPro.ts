<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>objectInfoPro</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>オブジェクト情報</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>モデルのプレビュー</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>ファイルのバージョン</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>ノズルの種類</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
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
        <source>System Fan</source>
        <translation>システムファン</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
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
        <source>Supports</source>
        <translation>サポート</translation>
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
        <source>Heated Bed Temperature</source>
        <translation>ヒートベッド温度</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>最初の層のベッド温度</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>ノズル温度</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>最初の層のノズル温度</translation>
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
        <source>Infill Density</source>
        <translation>インフィル密度</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>インフィルの種類</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>表面アイロン</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--アイロン速度</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--アイロン線幅</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>ディテールしきい値</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>押出しない移動で印刷済み部分を横切らない</translation>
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
        <source>Idle Temperature Control</source>
        <translation>待機温度制御</translation>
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
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>シェル小半径速度（半径 &lt; 6.5mm）</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>インフィル通常速度</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>上面インフィル速度</translation>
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
        <source>Retract Speed</source>
        <translation>リトラクト速度</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>小さな部品の速度自動調整</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--サポート用エクストルーダー</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>ラフト</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--ラフトの種類</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--ラフトの隙間</translation>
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
        <source>--SupportType</source>
        <translation>--サポートの種類</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--サポート密度</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--オーバーハングしきい値</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--サポートの隙間</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--サポートの延長</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>リトラクト長</translation>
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
        <source>Shells</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>印刷速度</translation>
    </message>
    <message>
        <source>-- SupportType</source>
        <translation>-- サポートの種類</translation>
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
        <source>-- RaftType</source>
        <translation>-- ラフトの種類</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- ラフトの隙間</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation>表面アイロン</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- アイロン速度</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- アイロン線幅</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- ブリッジ押出比率</translation>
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
        <source>Honey Comb</source>
        <translation>ハニカム</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>軽量</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>層</translation>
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
        <source>L_EXTRUDER</source>
        <translation>エクストルーダー</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>エクストルーダー</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>輪郭に沿う</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>ハニカム</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>直線</translation>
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
        <source>All</source>
        <translation>すべて</translation>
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
        <source>Copper</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>エクストルーダー 1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Low(10%)</source>
        <translation>低 (10%)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>.3w</source>
        <translation>.3w</translation>
    </message>
    <message>
        <source>0.3</source>
        <translation>0.3</translation>
    </message>
    <message>
        <source>0.4</source>
        <translation>0.4</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>REDEzuzaru V1.0.1</source>
        <translation>REDEzuzaru V1.0.1</translation>
    </message>
    <message>
        <source>Vorevoz wispTrail</source>
        <translation>Vorevoz wispTrail</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
</context>
</TS>
