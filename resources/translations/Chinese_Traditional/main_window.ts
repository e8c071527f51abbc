<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>儀表板</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>複製物件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>列印紀錄</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消群組</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>G-code 測試</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>預覽測試</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>請選擇要貼合列印平台的面</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>取消目前的變更並離開。</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>套用 &amp;&amp; 離開</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>儲存目前的變更並離開。</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>最佳化</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>變更模型方向，使 3D 列印物件獲得最佳強度。</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>套用目前設定並執行鏤空底座。</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>將壁厚重設為 0.4 mm。</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>設定物件壁厚（從 0.4 mm 到完全不鏤空）。</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>拆解</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>依據模型的特徵與結構，將模型拆解為多個部分，以提升列印效率與結構強度。</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>依特徵</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>將模型拆解為體積與形狀均勻的多個部分，以提升列印效率與結構強度。</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>平均</translation>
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
        <translation>離開</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>分析方法</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>以截面分析法顯示所選物件的應力分布。</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>截面</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>以有限元素分析法顯示所選物件的應力分布。</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>有限元素：</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>向下壓力</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>表面壓力</translation>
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
        <translation>顏色</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>單層</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>超出邊界 - 請調整列印平台上物件的大小或移動物件</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>X 軸</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Z 軸</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>落地</translation>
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
        <translation>   縮放</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>單位轉換</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>等比例</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>自動旋轉模型</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>旋轉模型以盡量減少支撐材料用量。</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>節省材料</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>旋轉模型以盡量減少接觸模型的支撐。</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>選擇模型的任一表面，程式會自動旋轉模型，並以該表面作為底面。</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>貼面落地</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>偵測模型結構中的脆弱處。</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>強度分析</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>將所選模型鏤空，並在底部開排出孔</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>鏤空底座</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>拆解</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>取消群組</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>管理印表機</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>清除紀錄</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>沒有最近的檔案</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>以顏色顯示模型的脆弱處。</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>顯示脆弱處</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>較強</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>較弱</translation>
    </message>
    <message>
        <source>release</source>
        <translation>釋放</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>準備</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>準備切層</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>噴頭設定</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>選擇印表機</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>設定檔2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>列印類型</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>進階。</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>彩色噴墨</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>強化</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;列印此檔案需要更換噴頭（直徑 %1 mm）。&lt;/p&gt;&lt;p&gt;列印前請更換噴頭並校正印表機。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>客服專線：</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>客服網站：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>請確認已安裝列印平台。</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>預估列印時間</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>準備用於</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>預估線材用量</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>預估線材 2 用量</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>預估墨水用量</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*預估墨水量未包含清潔與擦拭噴墨頭所用的墨水。 </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>預估成本</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>噴頭 1 線材</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>噴頭 2 線材</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>墨水成本</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>如果室溫低於 25°C/77°F，強烈建議在列印平台膠帶上塗抹口紅膠。</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>自動調平已開啟 - 注意：列印時間將比預估時間長。</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>物件資訊</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>已連線到</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>目前線材用量</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>目前線材 2 用量</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>目前墨水用量</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>檔案格式</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>模型預覽</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>檔案版本</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>印表機類型</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <translation>輕量</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>填充密度</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>填充類型</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>蜂巢</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>外殼</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>動態層高</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>層高</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>首層高度</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>列印速度</translation>
    </message>
    <message>
        <source>-- SupportType</source>
        <translation>-- 支撐類型</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- 支撐密度</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- 支撐擠出頭</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- 懸空閾值</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- 支撐間距</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- 擴展支撐</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- 底座類型</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- 底座間距</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>邊緣</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--邊緣寬度</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>噴頭直徑</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>系統風扇</translation>
    </message>
    <message>
        <source>null</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>噴頭側風扇</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>噴頭類型</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔室</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>回抽長度</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>回抽速度</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation>表面熨平</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- 熨平速度</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- 熨平線寬</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>細節閾值</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>噴頭清潔牆</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- 水平位置（X 軸）</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- 垂直位置（Y 軸）</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>橋接偵測</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- 橋接擠出比例</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>外殼填充擠出比例</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>待機溫度控制</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>平台溫度</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>首層平台溫度</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>平台溫度變更起始</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>噴頭溫度</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>首層噴頭溫度</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>彩色噴墨內縮距離</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>彩色噴墨厚度</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>調整墨水量 (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>調整墨水量 (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>調整墨水量 (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>調整墨水量 (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>調整清潔牆大小</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--清潔牆大小</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>填充重疊百分比</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>填充重疊</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>外殼厚度（一般）</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>外殼厚度（頂面）</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>外殼厚度（底面）</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--橋接擠出比例</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>填充線寬</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>外殼線寬</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>頂/底線寬</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>首層線寬比例</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>外殼一般速度</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>外殼表面速度</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>外殼小半徑速度（半徑 &lt; 6.5mm）</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>填充一般速度</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>填充頂面速度</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>實心填充速度</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>橋接列印速度</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>空移速度</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>底層速度</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>小零件自動調整速度</translation>
    </message>
    <message>
        <source>--Enable Support Base</source>
        <translation>--啟用支撐底座</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--支撐類型</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--支撐密度</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--支撐速度</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--懸空閾值</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--支撐擠出比例</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--支撐間距</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--支撐角度</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--擴展支撐</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--支撐擠出頭</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--支撐小零件範圍</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--底座類型</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--底座密度</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--底座間距</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--底座擠出比例</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--擴展底座</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--底座形狀</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>回抽後補料速度</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>啟動閾值（最小空移長度）</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>僅在越過已列印物件時抬升噴頭</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>回抽時抬升噴頭</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>空移 &lt; 回抽後額外補料</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>每層開始時回抽</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>在目前外圍內不回抽</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>外殼擠出比例</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>填充擠出比例</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>頂面填充擠出比例</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>實心填充擠出比例</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--熨平速度</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--熨平線寬</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>啟用強化</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>強化類型</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>噴頭 1 列印一般層</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>噴頭 2 列印強化層</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>風扇控制</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>冷卻風扇</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>冷卻風扇轉速</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>開啟風扇的高度</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>開啟風扇的層</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>不擠出移動時避開已列印部分</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>接縫位置</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>水平內縮</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>孔洞水平內縮</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>接合處自動調整</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>自動校正列印平台</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>內部填充密度，範圍 0% 到 100%。</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>噴頭 1 的列印溫度</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>噴頭溫度</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>噴頭 1 列印首層的溫度。部分線材需以較高溫度列印首層，才能牢固附著在列印平台上。</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>首層噴頭溫度</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>噴頭 2 的列印溫度</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>噴頭 2 溫度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>噴頭 2 列印首層的溫度。部分線材需以較高溫度列印首層，才能牢固附著在列印平台上。</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>首層噴頭 2 溫度</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>列印平台的加熱溫度</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>每層的平台溫度。</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>熱床溫度</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>變更初始列印平台溫度，協助模型附著平台並減少翹曲。</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>變更首層列印平台溫度，協助模型附著平台並減少翹曲。</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>首層列印平台溫度</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>從指定層開始變更列印平台溫度。</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>輕量 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>輕量 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>堅固穩定，強度適合大多數模型。大型圓潤模型（在鏤空輕量模式下）可節省耗材與時間。</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>啟用輕量</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>列印物件內部的填充密度。密度越高，物件越堅固，但線材用量與列印時間也會增加。</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>填充結構的樣式。直線列印較快但強度較低；蜂巢與螺旋列印較慢但較堅固；同心圓強度較低，但使用透明材料時側面不會露出填充線。</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>依噴頭直徑設定填充與外殼的重疊比例，使填充結構與外殼牢固連接並減少孔洞。</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>依噴頭直徑設定填充與外殼的重疊厚度（mm），使填充結構與外殼牢固連接並減少孔洞。</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>薄</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>厚</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>依層間角度自動計算層高。角度越大，層高越小，層數越多。</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>每個列印層的高度。層越高，列印越快，精細度越低。</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>首層的列印高度。通常高於其他層，使物件更能附著在列印平台上。</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>物件外殼在水平方向的厚度。外殼越厚，物件越堅固，但線材用量與列印時間也會增加。</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 層</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>物件外殼在垂直方向的頂部厚度。填充密度不足或無填充時，增加頂部厚度可防止物件頂部塌陷。</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>物件外殼在垂直方向的底部厚度</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 層</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>列印時的整體速度。一般而言，速度越低，列印品質越好。</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>線材回抽長度。適當的回抽長度可避免牽絲。</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>回抽速度。</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>物件外殼的列印速度。提高速度可加快列印，但列印品質可能下降。</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>物件外殼最外圈的列印速度。調整此速度可微調外殼外觀品質。</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>半徑小於 6.5 mm 的外殼列印速度。通常比一般外殼慢，讓小零件有更長冷卻時間，不易變形。</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>物件內部填充的列印速度</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>物件最後一層頂層的列印速度</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>列印頂層與底層時填充的列印速度。</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>橋接路徑的列印速度，需依線材類型調整，以免橋接路徑塌陷。</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>噴頭不擠出時的移動速度。速度過快印表機可能震動，過慢則可能牽絲。</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>首層的列印速度，通常比一般慢，協助物件更能附著在列印平台上。</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>線材回抽的速度，需依線材類型調整，以免出現牽絲。</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>回抽後線材重新送料的速度</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>列印物件頂面層時，噴頭保持相同高度移動，以高溫噴頭更好地熨平頂面。</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>啟用表面熨平</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>熨平時噴頭的移動速度</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>熨平速度</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>熨平線寬的密度。線寬越小，噴頭移動越密；線寬越大，移動越疏。</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>熨平線寬</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>細節閾值越低，列印越精細，但不會超過原始圖像的精細度。</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>在切換噴頭前列印一面牆，清除多餘的塑料。</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>設定清潔牆的角度。</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>牆角度</translation>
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
        <translation>設定清潔牆的 X 軸位置</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>水平位置（X 軸）</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>設定清潔牆的 Y 軸位置</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>垂直位置（Y 軸）</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>設定清潔牆的 X 軸尺寸</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>牆寬度</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>設定清潔牆的 Y 軸尺寸</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>牆深度</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>噴頭 1 清潔牆</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>噴頭 2 清潔牆</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>開啟懸空/橋接偵測，使橋接部分不易塌陷。橋接部分中段懸空，僅起點與終點有支撐物件的列印路徑。</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>列印橋接路徑時的擠出比例。依溫度與線材類型調整，以減少橋接塌陷。</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>橋接擠出比例</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>使用雙擠出頭時啟用待機溫度控制，可讓未使用的噴頭保持預熱。列印較大物件時建議啟用。</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>支撐擠出頭</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>列印額外支撐來承托物件懸空部分。支撐僅用於輔助列印，列印完成後移除。</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>啟用支撐</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>將底層密度設為 100%，以提高支撐強度。</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>啟用支撐底座</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>支撐結構的樣式。直線最常用且容易拆除；直線輪廓適合大面積懸空平面；蜂巢較堅固，拆除時支撐不易撕裂。</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>支撐類型</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>支撐路徑的密度。提高密度可使支撐更穩固，但更難拆除。</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>支撐密度</translation>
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
        <translation>支撐小零件範圍</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>列印支撐結構的速度。建議使用較慢速度，使其與模型良好貼合。</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>支撐速度</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>產生支撐的角度。懸空表面與 Z 軸的夾角超過設定角度時產生該表面的支撐。設為 0 時所有懸空表面都產生支撐；設為 90 時完全不產生支撐。</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>懸空閾值</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>設定支撐擠出比例</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>支撐擠出比例</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>支撐與物件在水平方向的距離。增加間距使支撐更易與物件分離，減少間距使物件不易塌陷。</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>支撐間距</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>設定支撐的列印角度</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>支撐角度</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>在水平方向擴大支撐，使僅由支撐承托的物件不易掉落。</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>擴展支撐</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>設定支撐的小零件範圍。物件面積小於或等於該範圍時，支撐會將物件視為小零件。</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>支撐小零件範圍</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>在物件底部列印一層底座。適合不易附著在列印平台上的物件形狀</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>啟用底座</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>底座結構的樣式。直線底座較穩定；網格底座較易與物件和列印平台分離。</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>底座類型</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>提高密度有助於增加底座附著力</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>底座密度</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>底座與物件在垂直方向的距離。間距越小，底座與物件貼合越穩固；間距越大，底座越容易分離。</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>底座間距</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>設定底座擠出比例</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>底座擠出比例</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>增加底座的水平寬度，使物件較短的邊更容易附著在列印平台上。</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>擴展底座</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>底座的外形</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>底座形狀</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>凸多邊形</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>在物件底部周圍列印邊緣，輔助部分附著在列印平台上。</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>啟用邊緣</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>底邊尺寸（物件底層向外擴展的距離）。尺寸越大，平台與物件貼合越緊。</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>邊緣寬度</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>噴頭移動時，移動距離夠長才開始回抽。提高閾值可防止送料馬達因過度回抽而磨損線材，但可能產生額外牽絲。</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>列印每一層時，噴頭會自動越過已列印物件，避免撞擊物件，減少對品質的影響。</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>僅在越過已列印物件時
抬升噴頭</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>每次 Z 軸移動時強制回抽。</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>回抽時抬升噴頭高度。某些情況下可減輕牽絲。</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>回抽後重新送入線材並額外補充。列印路徑起點線材不足時，會增加補充量。</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>每層開始列印時執行線材回抽，減少換層時產生的顆粒。</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>在同一輪廓內移動噴頭時不回抽，防止送料馬達因過度回抽而磨損線材。但可能產生額外牽絲。</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>每層外殼列印完成後不回抽。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>調整物件外殼的線材用量。外殼因相互擠壓變形時減少用量；外殼出現細小裂紋時增加用量。</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>調整薄外殼填充的擠出量。只填充一條列印路徑寬度的即為薄外殼填充。</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>調整填充的線材用量。減少填充可節省線材，並可避免填充與外殼接合處輕微凸起；但減少過多會使物件不夠堅固，或頂層更易塌陷。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>調整填充物件頂層的線材用量。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>調整物件頂層與底層的線材用量。</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>僅外殼</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>僅填充</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 層</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>噴頭 2 列印強化層 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>開啟/關閉風扇。
透過冷卻或加熱提升列印品質。</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>列印時產生熱風，避免物件龜裂或翹曲</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>列印時加快冷卻成形，避免物件下垂</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>加熱風扇</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>噴頭加熱風扇</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>列印時產生熱風，避免物件龜裂</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>噴頭冷卻風扇</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>冷卻風扇的轉速。</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>列印到指定高度時開啟冷卻風扇。</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>列印到指定層時開啟冷卻風扇。</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>噴頭移動時會避開相同高度的已列印部分，以免越過物件時造成變形，但繞行會增加列印時間。</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>設定每個內層形狀的內縮程度</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>設定物件每層形狀的補償程度。正值增加形狀面積，負值減少形狀面積。</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>設定物件每層的補償程度。正值增加孔洞面積，負值減少孔洞面積。</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>開啟以加快列印。</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>列印外殼時的加速度。</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>外殼加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>列印外殼表面時的加速度。</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>外殼表面加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>列印填充時的加速度。</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>填充加速度</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>在輪廓接合處自動調整線材擠出量、加速與減速。</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>列印平台加熱後自動校正。</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>單條填充線的水平寬度</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>單條外殼線的水平寬度</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>頂/底線的水平寬度</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>首層線寬的倍數。增加倍數可增強平台附著力。</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-先外殼後填充：為使外殼外緣更精確，先列印外殼再列印填充。&lt;/p&gt;&lt;p&gt;-先填充後外殼：為使外殼與填充結合更牢固，先列印填充再列印外殼。但外殼層數較少時，填充圖案可能較為透明。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>列印順序</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>先外殼後填充</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>先填充後外殼</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>彩色噴墨相對物件表面的內縮距離。
縮短噴墨點與物件輪廓的距離可提高色彩飽和度。適當的內縮距離也能減少表面顏色汙染與褪色。</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>列印在物件表面的彩色噴墨厚度。增加厚度可提高色彩飽和度。</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>調整顏色 (C) 墨水量。</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>調整顏色 (M) 墨水量。</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>調整顏色 (Y) 墨水量。</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>調整顏色 (K) 墨水量。</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>調整彩色噴墨清潔牆的大小。</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>彩色噴墨清潔牆的尺寸。增加尺寸有助於加固清潔牆。</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>清潔牆大小</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>噴頭直徑</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>噴頭類型</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>噴頭 2 配置</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>噴頭 2 型號</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>開啟彩色噴墨時，多餘的線材會自動從擠出頭刮除並形成清潔牆。</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>彩色列印（使用噴頭清潔牆）</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>同步列印</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>調整色彩品質</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>色彩品質</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>提供更快或省墨的列印</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>適合一般列印用途</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>快速</translation>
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
        <translation>快速</translation>
    </message>
    <message>
        <source>layers</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>層高 %1，建議 %2 層。（1~%3 層）</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>層高 %1，建議 %2 層。（0~%3 層）</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>直線（列印時間短但結構強度低）
蜂巢（結構強度中等）
螺旋二十四面體（結構強度高）
蜂窩結構（結構強度高）
同心圓（適合軟性線材）</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>韌體版本 &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>韌體版本 &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>韌體版本 &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>韌體版本 &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>韌體版本 &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>韌體版本 &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>韌體版本 &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>韌體版本 &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>韌體版本 &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>韌體版本 &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>韌體版本 &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>韌體版本 &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>層高2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>填充密度2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>外殼2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>列印速度2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>溫度2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>回抽長度2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>回抽速度2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>填充類型2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>使接縫盡量出現在輪廓凹槽處。</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>隨機分布接縫位置。</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>物件與清潔牆重疊。請調整物件大小或移動物件。</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>處理中...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>另存新檔 (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>檔案正在儲存...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>無法將列印檔案儲存到 %1。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>切層中</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>無法鏤空模型，切層已停止。</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>正在寫入印表機韌體。完成後程式將關閉。</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>正在儲存檔案。完成後程式將關閉。</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>檔案未儲存。程式保持開啟。</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>正在向印表機傳送列印工作。請等待傳送完成，或取消傳送。</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>無法產生蜂窩結構填充，切層已停止。</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-矩形：以首層物件形狀產生的矩形區域作為底座。&lt;/p&gt;&lt;p&gt;-凸多邊形：以首層物件形狀產生的凸多邊形區域作為底座。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>彩色噴墨相對物件表面的內縮距離。
縮短噴墨點與物件輪廓的距離可提高色彩飽和度。適當的內縮距離也能減少表面顏色汙染與褪色。 </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>回抽後線材重新送料的速度</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 層</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>在物件底部列印矩形底座。適合不易附著在列印平台上的物件形狀</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>調整模型輪廓上接縫的位置。</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>列印時產生熱風，避免物件龜裂</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>列印時協助冷卻，避免線材堵塞</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>列印時加快冷卻成形，避免物件下垂</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>噴頭 2 列印首層的溫度。部分線材需以較高溫度列印首層，才能牢固附著在列印平台上。</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>不鏽鋼</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>硬化鋼</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>硬化鋼（高溫）</translation>
    </message>
</context>
</TS>
