<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>objectInfoPro</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>物件資訊</translation>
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
        <source>Nozzle Type</source>
        <translation>噴嘴類型</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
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
        <source>System Fan</source>
        <translation>系統風扇</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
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
        <translation>支撐</translation>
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
        <source>Heated Bed Temperature</source>
        <translation>熱床溫度</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>首層熱床溫度</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>噴嘴溫度</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>首層噴嘴溫度</translation>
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
        <source>Infill Density</source>
        <translation>填充密度</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>填充類型</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>表面熨燙</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--熨燙速度</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--熨燙線寬</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔室</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>細節閾值</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>非擠出時避免跨越已列印部分</translation>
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
        <source>Idle Temperature Control</source>
        <translation>閒置溫度控制</translation>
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
        <translation>頂面填充速度</translation>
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
        <source>Retract Speed</source>
        <translation>回抽速度</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>小型零件自動調整速度</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--支撐擠出頭</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--底座類型</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--底座間隙</translation>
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
        <source>--SupportType</source>
        <translation>--支撐類型</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--支撐密度</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--懸空閾值</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--支撐間隙</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--延伸支撐</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>回抽長度</translation>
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
        <source>Shells</source>
        <translation>外殼</translation>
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
        <source>-- RaftType</source>
        <translation>-- 底座類型</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- 底座間隙</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation>表面熨燙</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- 熨燙速度</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- 熨燙線寬</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- 橋接擠出比例</translation>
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
        <translation>蜂巢</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>輕量</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>層</translation>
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
        <source>L_EXTRUDER</source>
        <translation>擠出頭</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>擠出頭</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>沿輪廓</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>蜂巢</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>直線</translation>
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
        <source>All</source>
        <translation>全部</translation>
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
        <source>Copper</source>
        <translation>銅</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>擠出頭 1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Low(10%)</source>
        <translation>低（10%）</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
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
