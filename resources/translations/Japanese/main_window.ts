<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>オブジェクトを複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>印刷履歴</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>ショートカットキー</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>G-codeテスト</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>プレビューテスト</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>プリントベッドに接地させる面を選択してください</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>現在の変更を取り消して終了します。</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>適用 &amp;&amp; 終了</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>現在の変更を保存して終了します。</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>3Dプリント物が最も強くなるようにモデルの向きを変更します。</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>現在の設定を適用して底面を中空にします。</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>壁の厚さを0.4 mmにリセットします。</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>オブジェクトの壁の厚さを設定します（0.4 mmから中空化なしまで）。</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>モデルの特徴と構造に基づいてモデルを複数のパーツに分割し、印刷効率と構造強度を高めます。</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>特徴別</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>モデルを体積と形状が均一な複数のピースに分割し、印刷効率と構造強度を高めます。</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>均等</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>解析方法</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>断面解析法で、選択したオブジェクトの応力分布を表示します。</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>断面</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>有限要素法で、選択したオブジェクトの応力分布を表示します。</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>FEA:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>下向きの圧力</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>表面圧力</translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>VOZazaro AM</source>
        <translation>VOZazaro AM</translation>
    </message>
    <message>
        <source>VOZazaro ALL</source>
        <translation>VOZazaro ALL</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>単一レイヤー</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>範囲外です。プリントベッド上のオブジェクトのサイズを変更するか移動してください</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>X軸</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y軸</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Z軸</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>接地</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   拡大縮小</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>単位変換</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>均等</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>フィット</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>モデルの自動回転</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>サポート材の量が最小になるようにモデルを回転します。</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>材料節約</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>モデルに接するサポートが最小になるようにモデルを回転します。</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>モデルの任意の面を選択すると、プログラムが自動的にモデルを回転し、その面を底面にします。</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>スナップ接地</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>モデル構造の弱い部分を検出します。</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>強度解析</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>選択したモデルを中空にし、底部に排出穴を開けます</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>中空ベース</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推奨</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>group</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>プリンターの管理</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>最近使ったファイルはありません</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>モデルの弱い部分を色で表示します。</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>弱い部分を表示</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>強い</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>release</source>
        <translation>解放</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>スライスの準備ができました</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>ノズル設定</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>プリンターを選択</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>プロファイル2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>印刷タイプ</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>推奨</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>詳細。</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>カラーインクジェット</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>補強</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;このファイルを印刷するには別のノズル（直径 %1 mm）が必要です。&lt;/p&gt;&lt;p&gt;印刷前にノズルを交換し、プリンターをキャリブレーションしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>カスタマーサービス電話:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>カスタマーサービスWebサイト:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>プリントベッドが取り付けられていることを確認してください。</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>推定印刷時間</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>準備先</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>推定フィラメント使用量</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>推定フィラメント2使用量</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>推定インク使用量</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*推定インク量には、インクジェットヘッドのクリーニングと拭き取りに使うインクは含まれません。 </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>推定コスト</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>ノズル1 フィラメント</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>ノズル2 フィラメント</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>インクコスト</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>室温が25°C/77°Fを下回る場合は、プリントベッドのテープの上にスティックのりを塗ることを強くお勧めします。</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>自動レベリングがオンです。ご注意: 印刷時間は推定より長くなります。</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>オブジェクト情報</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>接続先</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>現在のフィラメント使用量</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>現在のフィラメント2使用量</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>現在のインク使用量</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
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
        <translation>モデルプレビュー</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>ファイルバージョン</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>プリンタータイプ</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <translation>軽量</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>インフィル密度</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>インフィルタイプ</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>ハニカム</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>ダイナミックレイヤー高さ</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>レイヤー高さ</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>最初のレイヤーの高さ</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>印刷速度</translation>
    </message>
    <message>
        <source>-- SupportType</source>
        <translation>-- サポートタイプ</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- サポート密度</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- サポートエクストルーダー</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- オーバーハングしきい値</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- サポート間隔</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- サポートを拡張</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>ラフト</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- ラフトタイプ</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- ラフト間隔</translation>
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
        <source>Nozzle Diameter</source>
        <translation>ノズル径</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>システムファン</translation>
    </message>
    <message>
        <source>null</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>ノズルサイドファン</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>ノズルタイプ</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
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
        <source>Detail Threshold</source>
        <translation>ディテールしきい値</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>ノズルクリーニングウォール</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- 水平位置（X軸）</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- 垂直位置（Y軸）</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>ブリッジ検出</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- ブリッジ押出率</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>シェル充填押出率</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>待機温度制御</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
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
        <source>Nozzle First Layer Temperature</source>
        <translation>最初のレイヤーのノズル温度</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>カラーインクジェットの内側距離</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>カラーインクジェットの厚さ</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>インク量の調整 (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>インク量の調整 (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>インク量の調整 (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>インク量の調整 (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>クリーニングウォールのサイズ変更</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--クリーニングウォールのサイズ</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>インフィル重なり率</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>インフィルの重なり</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>シェル厚さ（通常）</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>シェル厚さ（上面）</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>シェル厚さ（底面）</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--ブリッジ押出率</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>インフィル線幅</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>シェル線幅</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>上面/底面の線幅</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>最初のレイヤーの線幅比率</translation>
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
        <translation>最下層の速度</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>小さなパーツの速度自動調整</translation>
    </message>
    <message>
        <source>--Enable Support Base</source>
        <translation>--サポートベースを有効にする</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--サポートタイプ</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--サポート密度</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--サポート速度</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--オーバーハングしきい値</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--サポート押出率</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--サポート間隔</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--サポート角度</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--サポートを拡張</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--サポートエクストルーダー</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--サポートの小パーツ範囲</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--ラフトタイプ</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--ラフト密度</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--ラフト間隔</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--ラフト押出率</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--ラフトを拡張</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--ラフト形状</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>リトラクト後の復帰速度</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>作動しきい値（最小移動距離）</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>印刷済みオブジェクトを越えるときのみノズルを上げる</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>リトラクト時にノズルを上げる</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>移動 &lt; リトラクト後に追加フィラメント</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>各レイヤーの開始時にリトラクト</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>現在の外周内ではリトラクトしない</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>シェル押出率</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>インフィル押出率</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>インフィル上面押出率</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>ソリッドインフィル押出率</translation>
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
        <source>Enable Reinforcement</source>
        <translation>補強を有効にする</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>補強タイプ</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>ノズル1による通常レイヤー</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>ノズル2による補強レイヤー</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>ファン制御</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>冷却ファン</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>冷却ファン速度</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>ファンをオンにする高さ</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>ファンをオンにするレイヤー</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>押出なしの移動時に印刷済みパーツを避ける</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>シーム位置</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>水平インセット</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>穴の水平インセット</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>接合部で自動調整</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>プリントベッドの自動キャリブレーション</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>内部インフィルの密度（0%～100%）。</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>ノズル1の印刷温度</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>ノズル温度</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>ノズル1が最初のレイヤーを印刷する温度。フィラメントによっては、プリントベッドにしっかり密着させるため、最初のレイヤーを高い温度で印刷する必要があります。</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>最初のレイヤーのノズル温度</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>ノズル2の印刷温度</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>ノズル2温度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>ノズル2が最初のレイヤーを印刷する温度。フィラメントによっては、プリントベッドにしっかり密着させるため、最初のレイヤーを高い温度で印刷する必要があります。</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>最初のレイヤーのノズル2温度</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>プリントベッドの加熱温度</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>各レイヤーのベッド温度。</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>ヒートベッド温度</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>初期のプリントベッド温度を変更して、モデルの密着を助け、反りを減らします。</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>最初のレイヤーのプリントベッド温度を変更して、モデルの密着を助け、反りを減らします。</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>最初のレイヤーのプリントベッド温度</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>指定したレイヤーからプリントベッド温度を変更します。</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>軽量 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>軽量 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>頑丈で安定しており、ほとんどのモデルに適した強度です。大きく丸いモデル（中空・軽量モード）では材料と時間を節約できます。</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>軽量化を有効にする</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>印刷物内部のインフィル密度。密度が高いほどオブジェクトは強くなりますが、フィラメント消費量と印刷時間も増えます。</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>インフィル構造のパターン。直線は速く印刷できますが強度は低めです。ハニカムとスパイラルは遅いですが強度が高くなります。同心円は強度が低めですが、透明な材料では側面にインフィルの線が見えません。</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>ノズル径に基づいてインフィルと外側シェルの重なり率を設定し、両者をしっかり結合させて穴を減らします。</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>ノズル径に基づいてインフィルと外側シェルの重なりの厚さ（mm）を設定し、両者をしっかり結合させて穴を減らします。</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>薄い</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>厚い</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>レイヤー間の角度に応じてレイヤー高さを自動計算します。角度が大きいほどレイヤーは薄く、レイヤー数は多くなります。</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>各印刷レイヤーの高さ。高いほど印刷は速くなりますが、精細さは下がります。</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>最初のレイヤーの印刷高さ。オブジェクトがプリントベッドによく密着するよう、通常は他のレイヤーより高くします。</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>水平方向の外側シェルの厚さ。厚いほどオブジェクトは強くなりますが、フィラメント消費量と印刷時間も増えます。</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 レイヤー</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>垂直方向の外側シェル上部の厚さ。インフィルが少ない、またはない場合、上面を厚くするとオブジェクト上部の陥没を防げます。</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>垂直方向の外側シェル底部の厚さ</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 レイヤー</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>印刷時の全体的な速度。一般に、速度が低いほど印刷品質は向上します。</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>フィラメントのリトラクト長。適切なリトラクト長で糸引きを防げます。</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>リトラクトの速度。</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>外側シェルの印刷速度。速くすると印刷時間は短くなりますが、品質が低下する場合があります。</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>外側シェルの最も外側の周回の印刷速度。外観品質の微調整に使います。</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>半径6.5 mm未満の外側シェルの印刷速度。通常のシェルより遅くすることで小さなパーツの冷却時間が長くなり、変形しにくくなります。</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>オブジェクト内部のインフィルの印刷速度</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>オブジェクトの最上層の印刷速度</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>上面レイヤーと底面レイヤーのインフィルの印刷速度。</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>ブリッジ経路の印刷速度。ブリッジの垂れを防ぐため、フィラメントの種類に応じて調整してください。</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>押出なしでのノズルの移動速度。速すぎるとプリンターが振動し、遅すぎると糸引きが発生することがあります。</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>最初のレイヤーの印刷速度。通常より遅くすると、オブジェクトがプリントベッドによく密着します。</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>フィラメントのリトラクト速度。糸引きを防ぐため、フィラメントの種類に応じて調整してください。</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>リトラクト後にフィラメントを押し戻す速度</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>オブジェクトの上面を印刷する際、ノズルが同じ高さを保って高温のノズルで移動し、上面をより平らにします。</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>表面アイロンを有効にする</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>アイロン中のノズルの移動速度</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>アイロン速度</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>アイロンの線幅の密度。線幅が小さいほどノズルは密に、大きいほど粗く移動します。</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>アイロン線幅</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>ディテールしきい値が低いほど印刷は精細になりますが、元の画像より細かくはなりません。</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>ノズルを切り替える前に余分なプラスチックを取り除くウォールを印刷します。</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>クリーニングウォールの角度を設定します。</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>ウォールの角度</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>Set the X axis position of the cleaning wall</source>
        <translation>クリーニングウォールのX軸位置を設定します</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>水平位置（X軸）</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>クリーニングウォールのY軸位置を設定します</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>垂直位置（Y軸）</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>クリーニングウォールのX軸方向の寸法を設定します</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>ウォールの幅</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>クリーニングウォールのY軸方向の寸法を設定します</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>ウォールの奥行き</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>ノズル1 クリーニングウォール</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>ノズル2 クリーニングウォール</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>オーバーハング/ブリッジ検出をオンにすると、ブリッジ部分が崩れにくくなります。ブリッジ部分は中央が宙に浮き、始点と終点のみが支えのある印刷経路になります。</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>ブリッジ経路を印刷する際の押出率。ブリッジの崩れを減らすため、温度とフィラメントの種類に応じて調整してください。</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>ブリッジ押出率</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>デュアルエクストルーダー使用時に待機温度制御を有効にすると、使用していないノズルを予熱状態に保ちます。大きなオブジェクトの印刷時に有効にすることをお勧めします。</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>サポートエクストルーダー</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>オブジェクトの宙に浮いた部分を支える追加のサポートを印刷します。サポートは印刷を補助するためのもので、印刷完了後に取り除きます。</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>サポートを有効にする</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>サポートの強度を高めるため、最下層の密度を100%に設定します。</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>サポートベースを有効にする</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>サポート構造のパターン。直線は最も一般的で取り外しやすく、直線輪郭は宙に浮いた広い平面に適しています。ハニカムは比較的強く、取り外し時にサポートが破れにくくなります。</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>サポートタイプ</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>サポート経路の密度。密度を上げるとサポートは安定しますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>サポート密度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>サポートの小パーツ範囲</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>サポート構造の印刷速度。モデルにしっかり密着させるため、遅めの速度をお勧めします。</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>サポート速度</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>サポートを生成する角度。宙に浮いた面とZ軸の角度が設定値を超えると、その面にサポートが生成されます。0にするとすべての浮いた面に、90にするとどこにもサポートは生成されません。</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>オーバーハングしきい値</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>サポートの押出率を設定します</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>サポート押出率</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>水平方向のサポートとオブジェクトの間隔。間隔を広げるとサポートを外しやすく、狭めるとオブジェクトが崩れにくくなります。</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>サポート間隔</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>サポートの印刷角度を設定します</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>サポート角度</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>サポートを水平方向に拡大し、サポートだけで支えられるオブジェクトが落ちにくくなります。</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>サポートを拡張</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>サポートの小パーツ範囲を設定します。オブジェクトの面積がこの範囲以下の場合、サポートはそのオブジェクトを小パーツとして扱います。</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>サポートの小パーツ範囲</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>オブジェクトの底にベースを印刷します。プリントベッドに密着しにくい形状に適しています</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>ラフトを有効にする</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>ベース構造のパターン。直線のベースは比較的安定し、グリッドのベースはオブジェクトやプリントベッドから外しやすくなります。</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>ラフトタイプ</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>密度を上げるとラフトの密着性が向上します</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>ラフト密度</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>垂直方向のベースとオブジェクトの間隔。間隔が小さいほどしっかり密着し、大きいほどベースを外しやすくなります。</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>ラフト間隔</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>ラフトの押出率を設定します</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>ラフト押出率</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>ラフトの水平方向の幅を広げ、オブジェクトの短い辺もプリントベッドに密着しやすくします。</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>ラフトを拡張</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>ラフトの形状</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>ラフト形状</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>凸多角形</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>オブジェクトの底の周囲にブリムを印刷します。補助部分がプリントベッドに密着します。</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>ブリムを有効にする</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>底辺のサイズ（最下層が外側に広がる距離）。大きいほどプリントベッドとオブジェクトがしっかり密着します。</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>ブリム幅</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>ノズル移動時、移動距離が十分長くなるまでリトラクトを開始しません。しきい値を上げると過剰なリトラクトによるフィラメントの摩耗を防げますが、糸引きが増えることがあります。</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>各レイヤーの印刷時、ノズルが印刷済みオブジェクトを自動的に乗り越え、衝突を避けて品質への影響を減らします。</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>印刷済みオブジェクトを越えるときのみ
ノズルを上げる</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Z移動のたびにリトラクトを強制します。</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>リトラクト中にノズルを上げます。場合によっては糸引きを軽減できます。</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>リトラクト後、フィラメントを再度送り出して追加します。印刷経路の始点でフィラメントが不足する場合、補充量を増やします。</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>各レイヤーの印刷開始時にフィラメントをリトラクトし、レイヤー変更時の粒の発生を軽減します。</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>同じ輪郭内のノズル移動ではリトラクトせず、過剰なリトラクトによるフィラメントの摩耗を防ぎます。ただし、糸引きが増えることがあります。</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>各レイヤーの外側シェル印刷後のリトラクトを無効にします。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>外側シェルのフィラメント量を調整します。押出過多でシェルが変形する場合は減らし、シェルに小さなひびが出る場合は増やします。</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>薄いシェル充填の押出量を調整します。印刷経路1本分の幅だけの充填が薄いシェル充填です。</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>インフィルのフィラメント量を調整します。減らすとフィラメントを節約でき、インフィルとシェルの接合部の小さな盛り上がりを防げますが、減らしすぎるとオブジェクトが弱くなったり上面が陥没しやすくなります。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>オブジェクトの最上層を充填するフィラメント量を調整します。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>オブジェクトの上面レイヤーと底面レイヤーのフィラメント量を調整します。</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>シェルのみ</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>インフィルのみ</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 レイヤー</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>ノズル2による補強レイヤー </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>ファンのオン/オフ。
冷却または加熱により印刷品質を向上させます。</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>印刷中に温風を送り、オブジェクトのひび割れや反りを防ぎます</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>印刷中の冷却と造形を速め、オブジェクトの垂れを防ぎます</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>加熱ファン</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>ノズル加熱ファン</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>印刷中に温風を送り、オブジェクトのひび割れを防ぎます</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>ノズル冷却ファン</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>冷却ファンの回転速度。</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>印刷が指定した高さに達したら冷却ファンをオンにします。</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>印刷が指定したレイヤーに達したら冷却ファンをオンにします。</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>ノズル移動時に同じ高さの印刷済みパーツを避けます。オブジェクトを横切る際のノズル変形を防ぎますが、迂回により印刷時間が長くなります。</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>内側の各レイヤー形状のインセット量を設定します</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>オブジェクトの各レイヤー形状の補正量を設定します。正の値で形状の面積が増え、負の値で減ります。</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>オブジェクトの各レイヤーの補正量を設定します。正の値で穴の面積が増え、負の値で減ります。</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>オンにすると印刷が速くなります。</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>シェル印刷時の加速度。</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>シェル加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>シェル表面印刷時の加速度。</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>シェル表面加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>インフィル印刷時の加速度。</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>インフィル加速度</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>輪郭の接合部で、フィラメントの押出量、加速、減速を自動的に調整します。</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>加熱後にプリントベッドを自動的にキャリブレーションします。</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>インフィル1本の水平方向の幅</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>シェル1本の水平方向の幅</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>上面/底面の線の水平方向の幅</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>最初のレイヤーの線幅の倍率。倍率を上げるとプラットフォームへの密着性が高まります。</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-シェルを先に印刷: シェルの外縁をより正確にするため、インフィルより先にシェルを印刷します。&lt;/p&gt;&lt;p&gt;-インフィルを先に印刷: シェルとインフィルをより強く密着させるため、シェルより先にインフィルを印刷します。ただし、シェルの数が少ないと、インフィルのパターンが透けて見えることがあります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>印刷順序</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>シェルを先に印刷</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>インフィルを先に印刷</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>オブジェクト表面からのカラーインクジェットの内側距離。
インクのドットとオブジェクトの輪郭の距離を短くすると彩度が上がります。適切な距離は表面の色汚れや色あせも減らします。</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>オブジェクト表面に印刷するカラーインクジェットの厚さ。厚くすると彩度が上がります。</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>カラー (C) のインク量を調整します。</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>カラー (M) のインク量を調整します。</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>カラー (Y) のインク量を調整します。</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>カラー (K) のインク量を調整します。</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>カラーインクジェットのクリーニングウォールのサイズを調整します。</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>カラーインクジェットのクリーニングウォールの寸法。サイズを大きくするとウォールが補強されます。</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>クリーニングウォールのサイズ</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>ノズル径</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>ノズルタイプ</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>ノズル2の構成</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>ノズル2のモデル</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>カラーインクジェットをオンにすると、余分なフィラメントがエクストルーダーから自動的に取り除かれ、クリーニングウォールになります。</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>カラー印刷（ノズルクリーニングウォールを使用）</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>同期印刷</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>色品質を調整します</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>色品質</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>高速またはインク節約の印刷</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>一般的な印刷に適しています</translation>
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
        <source>layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>レイヤー高さ %1、推奨 %2 レイヤー。（1~%3 レイヤー）</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>レイヤー高さ %1、推奨 %2 レイヤー。（0~%3 レイヤー）</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>直線（印刷時間は短いが構造強度は低い）
ハニカム（構造強度は中程度）
ジャイロイド（構造強度が高い）
セル構造（構造強度が高い）
同心円（柔軟なフィラメントに適している）</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>ファームウェアバージョン &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>ファームウェアバージョン &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>ファームウェアバージョン &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>ファームウェアバージョン &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>ファームウェアバージョン &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>ファームウェアバージョン &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>ファームウェアバージョン &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>ファームウェアバージョン &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>ファームウェアバージョン &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>ファームウェアバージョン &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>ファームウェアバージョン &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>ファームウェアバージョン &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>レイヤー高さ2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>インフィル密度2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>シェル2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>印刷速度2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>温度2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>リトラクト長2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>リトラクト速度2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>インフィルタイプ2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>シームを輪郭の溝にできるだけ近い位置に配置します。</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>シームの位置をランダムに分散させます。</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>オブジェクトとクリーニングウォールが重なっています。オブジェクトのサイズを変更するか移動してください。</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>名前を付けて保存 (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>ファイルを保存しています...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>印刷ファイルを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>スライス中</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>モデルを中空にできませんでした。スライスを中止しました。</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>プリンターのファームウェアを書き込んでいます。完了するとプログラムは終了します。</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>ファイルを保存しています。完了するとプログラムは終了します。</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>ファイルは保存されませんでした。プログラムは開いたままです。</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>プリンターに印刷データを送信しています。送信が終わるまでお待ちいただくか、送信をキャンセルしてください。</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>セル構造インフィルを作成できませんでした。スライスを中止しました。</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-長方形: 最初のオブジェクトレイヤーの形状から生成した長方形の領域をラフトとして使用します。&lt;/p&gt;&lt;p&gt;-凸多角形: 最初のオブジェクトレイヤーの形状から生成した凸多角形の領域をラフトとして使用します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>オブジェクト表面からのカラーインクジェットの内側距離。
インクのドットとオブジェクトの輪郭の距離を短くすると彩度が上がります。適切な距離は表面の色汚れや色あせも減らします。 </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>リトラクト後にフィラメントを押し戻す速度</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 レイヤー</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>オブジェクトの底に長方形のベースを印刷します。プリントベッドに密着しにくい形状に適しています</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>モデルの輪郭上のシームの位置を調整します。</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>印刷中に温風を送り、オブジェクトのひび割れを防ぎます</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>印刷中の冷却を助け、フィラメント詰まりを防ぎます</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>印刷中の冷却と造形を速め、オブジェクトの垂れを防ぎます</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>ノズル2が最初のレイヤーを印刷する温度。フィラメントによっては、プリントベッドにしっかり密着させるため、最初のレイヤーを高い温度で印刷する必要があります。</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>ステンレス鋼</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>焼入れ鋼</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>焼入れ鋼（高温）</translation>
    </message>
</context>
</TS>
