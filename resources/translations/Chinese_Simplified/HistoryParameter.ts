<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>填充密度</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>填充类型</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>外壳</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>层高</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>首层高度</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>回抽长度</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>回抽速度</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>细节阈值</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>桥接检测</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--桥接挤出比例</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔室</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--支撑类型</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- 支撑密度</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- 支撑挤出头</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- 悬空阈值</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- 支撑间隙</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- 延伸支撑</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- 底座类型</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- 底座间隙</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>边缘</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--边缘宽度</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>外壳厚度 常规</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>外壳厚度 顶面</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>外壳厚度 底面</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>非挤出时避免跨越已打印部分</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>闲置温度控制</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>内壁（内缩）</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>外壳常规速度</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>外壳表面速度</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>外壳小半径速度（半径 &lt; 6.5mm）</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>填充常规速度</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>填充顶面速度</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>实心填充速度</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>桥接打印速度</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>非打印移动速度</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>底层速度</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>小型零件自动调整速度</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- 支撑挤出比例</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- 支撑角度</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- 底座密度</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- 底座挤出比例</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>启动阈值（最短移动距离）</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>回抽时喷嘴抬升</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>移动后额外补料 &lt; 回抽</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>每层开始时回抽</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>在当前外围内禁用回抽</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>外壳挤出比例</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>外壳填缝挤出比例</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>填充挤出比例</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>启用表面熨烫</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--熨烫线宽</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--熨烫速度</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>启用加强</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>加强类型</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>喷嘴 1 打印的常规层数</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>喷嘴 2 打印的加强层数</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>接缝角偏好</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>预计时间</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>打印机类型</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>喷嘴直径</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>平台温度</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>首层平台温度</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>平台温度变更起始层</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>喷嘴温度</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>首层喷嘴温度</translation>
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
        <translation>直线</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>挤出头 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>打印记录</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>切片设置</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>应用于下次打印</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>模型预览</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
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
        <translation>挤出比例</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>表面熨烫</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>加强</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>正在应用</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>已应用</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>喷嘴1：</translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>喷嘴2：</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>薄</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>常规</translation>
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
        <translation>实心</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>标准</translation>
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
        <translation>直线</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>蜂窝</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>螺旋二十四面体</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>蜂窝结构</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>轻量</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>挤出头</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>沿轮廓</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>智能隐藏</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
</context>
</TS>
