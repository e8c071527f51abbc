<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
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
        <source>Shells</source>
        <translation>外殼</translation>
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
        <source>Temperature</source>
        <translation>溫度</translation>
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
        <source>Detail Threshold</source>
        <translation>細節閾值</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>橋接偵測</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--橋接擠出比例</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔室</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--支撐類型</translation>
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
        <source>-- Supports Gap</source>
        <translation>-- 支撐間隙</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- 延伸支撐</translation>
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
        <translation>-- 底座間隙</translation>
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
        <source>Shell Thickness Normal</source>
        <translation>外殼厚度 一般</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>外殼厚度 頂面</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>外殼厚度 底面</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>非擠出時避免跨越已列印部分</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>閒置溫度控制</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>內壁（內縮）</translation>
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
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>外殼小半徑速度（半徑 &lt; 6.5mm）</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>填充一般速度</translation>
    </message>
    <message>
        <source>Top Surface</source>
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
        <translation>非列印移動速度</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>底層速度</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>小型零件自動調整速度</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- 支撐擠出比例</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- 支撐角度</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- 底座密度</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- 底座擠出比例</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>啟動閾值（最短移動距離）</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>回抽時噴嘴抬升</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>移動後額外補料 &lt; 回抽</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>每層開始時回抽</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>在目前外圍內停用回抽</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>外殼擠出比例</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>外殼填縫擠出比例</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>填充擠出比例</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>啟用表面熨燙</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--熨燙線寬</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--熨燙速度</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>啟用加強</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>加強類型</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>噴嘴 1 列印的一般層數</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>噴嘴 2 列印的加強層數</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>接縫角偏好</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>檔案格式</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>預估時間</translation>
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
        <source>Nozzle Diameter</source>
        <translation>噴嘴直徑</translation>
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
        <translation>平台溫度變更起始層</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>噴嘴溫度</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>首層噴嘴溫度</translation>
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
        <translation>擠出頭 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>列印紀錄</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>切層設定</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>套用至下次列印</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>模型預覽</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評分</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備註</translation>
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
        <translation>回抽</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>擠出比例</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>表面熨燙</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>加強</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>正在套用</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>已套用</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>噴嘴1：</translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>噴嘴2：</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>薄</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>厚</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>空心</translation>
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
        <translation>實心</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>快</translation>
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
        <source>B_YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>蜂巢</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>螺旋二十四面體</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>蜂窩結構</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>輕量</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>擠出頭</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>沿輪廓</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>智慧隱藏</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>隨機</translation>
    </message>
</context>
</TS>
