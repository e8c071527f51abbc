<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>仪表板</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>克隆对象</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>打印记录</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消组合</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>G-code 测试</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>预览测试</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>请选择要贴合打印平台的面</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>取消当前更改并退出。</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>应用 &amp;&amp; 退出</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>保存当前更改并退出。</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>改变模型方向，使 3D 打印对象获得最佳强度。</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>应用当前设置并执行镂空底座。</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>将壁厚重置为 0.4 mm。</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>设置对象壁厚（从 0.4 mm 到完全不镂空）。</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>根据模型的特征与结构，将模型拆分为多个部分，以提高打印效率和结构强度。</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>按特征</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>将模型拆分为体积和形状均匀的多个部分，以提高打印效率和结构强度。</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>均匀</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>离开</translation>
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
        <translation>以截面分析法显示所选对象的应力分布。</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>截面</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>以有限元分析法显示所选对象的应力分布。</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>有限元：</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>向下压力</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>表面压力</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>单层</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>超出边界 - 请调整打印平台上对象的大小或移动对象</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Z 轴</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>落地</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   缩放</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>单位转换</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>等比</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>自动旋转模型</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>旋转模型以尽量减少支撑材料用量。</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>节省材料</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>旋转模型以尽量减少接触模型的支撑。</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>选择模型的任意表面，程序将自动旋转模型，并以该表面作为底面。</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>贴面落地</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>检测模型结构中的薄弱处。</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>强度分析</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>将所选模型镂空，并在底部开排出孔</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>镂空底座</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>group</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>取消组合</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>管理打印机</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>清除记录</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>没有最近的文件</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>用颜色显示模型的薄弱处。</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>显示薄弱处</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>较强</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>较弱</translation>
    </message>
    <message>
        <source>release</source>
        <translation>释放</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>准备切片</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>喷嘴设置</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>选择打印机</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>配置文件2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>打印类型</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>高级。</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>彩色喷墨</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>加强</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打印此文件需要更换喷嘴（直径 %1 mm）。&lt;/p&gt;&lt;p&gt;打印前请更换喷嘴并校准打印机。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>客服热线：</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>客服网站：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>请确认已安装打印平台。</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>预计打印时间</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>准备用于</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>预计耗材用量</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>预计耗材 2 用量</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>预计墨水用量</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*预计墨水量未包括清洁和擦拭喷墨头所用的墨水。 </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>预计成本</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>喷嘴 1 耗材</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>喷嘴 2 耗材</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>墨水成本</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>如果室温低于 25°C/77°F，强烈建议在打印平台胶带上涂抹固体胶。</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>自动调平已开启 - 注意：打印时间将比预计时间长。</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>对象信息</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>已连接到</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>当前耗材用量</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>当前耗材 2 用量</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>当前墨水用量</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>模型预览</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>文件版本</translation>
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
        <source>Lightweight</source>
        <translation>轻量</translation>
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
        <source>Honey Comb</source>
        <translation>蜂窝</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>外壳</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>动态层高</translation>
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
        <source>-- SupportType</source>
        <translation>-- 支撑类型</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>直线</translation>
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
        <translation>-- 悬垂阈值</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- 支撑间距</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- 扩展支撑</translation>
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
        <translation>-- 底座间距</translation>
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
        <source>Nozzle Diameter</source>
        <translation>喷嘴直径</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>系统风扇</translation>
    </message>
    <message>
        <source>null</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>喷嘴侧风扇</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>喷嘴类型</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>铜</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔室</translation>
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
        <source>SurFace Ironing</source>
        <translation>表面熨平</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- 熨平速度</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- 熨平线宽</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>细节阈值</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>喷嘴清洁墙</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- 水平位置（X 轴）</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- 垂直位置（Y 轴）</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>桥接检测</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- 桥接挤出比例</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>外壳填充挤出比例</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>待机温度控制</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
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
        <translation>平台温度变更起始</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>喷嘴温度</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>首层喷嘴温度</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>彩色喷墨内缩距离</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>彩色喷墨厚度</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>调整墨水量 (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>调整墨水量 (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>调整墨水量 (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>调整墨水量 (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>调整清洁墙大小</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--清洁墙大小</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>填充重叠百分比</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>填充重叠</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>外壳厚度（常规）</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>外壳厚度（顶面）</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>外壳厚度（底面）</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--桥接挤出比例</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>填充线宽</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>外壳线宽</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>顶/底线宽</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>首层线宽比例</translation>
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
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>外壳小半径速度（半径 &lt; 6.5mm）</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>填充常规速度</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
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
        <translation>空驶速度</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>底层速度</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>小零件自动调整速度</translation>
    </message>
    <message>
        <source>--Enable Support Base</source>
        <translation>--启用支撑底座</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--支撑类型</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--支撑密度</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--支撑速度</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--悬垂阈值</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--支撑挤出比例</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--支撑间距</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--支撑角度</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--扩展支撑</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--支撑挤出头</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--支撑小零件范围</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--底座类型</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--底座密度</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--底座间距</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--底座挤出比例</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--扩展底座</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--底座形状</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>回抽后补料速度</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>启动阈值（最小空驶长度）</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>仅在越过已打印对象时抬升喷嘴</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>回抽时抬升喷嘴</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>空驶 &lt; 回抽后额外补料</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>每层开始时回抽</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>在当前外围内不回抽</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>外壳挤出比例</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>填充挤出比例</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>顶面填充挤出比例</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>实心填充挤出比例</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--熨平速度</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--熨平线宽</translation>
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
        <translation>喷嘴 1 打印常规层</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>喷嘴 2 打印加强层</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>风扇控制</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>冷却风扇</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>冷却风扇转速</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>开启风扇的高度</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>开启风扇的层</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>不挤出移动时避开已打印部分</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>接缝位置</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>水平内缩</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>孔洞水平内缩</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>接合处自动调整</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>自动校准打印平台</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>内部填充密度，范围 0% 到 100%。</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>喷嘴 1 的打印温度</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>喷嘴温度</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>喷嘴 1 打印首层的温度。部分耗材需以较高温度打印首层，才能牢固附着在打印平台上。</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>首层喷嘴温度</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>喷嘴 2 的打印温度</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>喷嘴 2 温度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>喷嘴 2 打印首层的温度。部分耗材需以较高温度打印首层，才能牢固附着在打印平台上。</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>首层喷嘴 2 温度</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>打印平台的加热温度</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>每层的平台温度。</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>热床温度</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>更改初始打印平台温度，帮助模型附着平台并减少翘曲。</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>更改首层打印平台温度，帮助模型附着平台并减少翘曲。</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>首层打印平台温度</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>从指定层开始更改打印平台温度。</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>轻量 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>轻量 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>坚固稳定，强度适合大多数模型。大型圆润模型（在镂空轻量模式下）可节省耗材和时间。</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>启用轻量</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>打印对象内部的填充密度。密度越高，对象越坚固，但耗材用量和打印时间也会增加。</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>填充结构的样式。直线打印较快但强度较低；蜂窝和螺旋打印较慢但更坚固；同心圆强度较低，但使用透明材料时侧面不会露出填充线。</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>根据喷嘴直径设置填充与外壳的重叠比例，使填充结构与外壳牢固连接并减少孔洞。</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>根据喷嘴直径设置填充与外壳的重叠厚度（mm），使填充结构与外壳牢固连接并减少孔洞。</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>薄</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>厚</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>根据层间角度自适应计算层高。角度越大，层高越小，层数越多。</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>每个打印层的高度。层越高，打印越快，精细度越低。</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>首层的打印高度。通常高于其他层，使对象更好地附着在打印平台上。</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>对象外壳在水平方向的厚度。外壳越厚，对象越坚固，但耗材用量和打印时间也会增加。</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 层</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>对象外壳在垂直方向的顶部厚度。填充密度不足或无填充时，增加顶部厚度可防止对象顶部塌陷。</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>对象外壳在垂直方向的底部厚度</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 层</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>打印时的整体速度。一般而言，速度越低，打印质量越好。</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>耗材回抽长度。适当的回抽长度可避免拉丝。</translation>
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
        <translation>对象外壳的打印速度。提高速度可加快打印，但打印质量可能下降。</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>对象外壳最外圈的打印速度。调整此速度可微调外壳外观质量。</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>半径小于 6.5 mm 的外壳打印速度。通常比一般外壳慢，让小零件有更长冷却时间，不易变形。</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>对象内部填充的打印速度</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>对象最后一层顶层的打印速度</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>打印顶层和底层时填充的打印速度。</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>桥接路径的打印速度，需根据耗材类型调整，以免桥接路径塌陷。</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>喷嘴不挤出时的移动速度。速度过快打印机可能振动，过慢则可能拉丝。</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>首层的打印速度，通常比常规慢，帮助对象更好地附着在打印平台上。</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>耗材回抽的速度，需根据耗材类型调整，以免出现拉丝。</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>回抽后耗材重新送料的速度</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>打印对象顶面层时，喷嘴保持相同高度移动，以高温喷嘴更好地熨平顶面。</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>启用表面熨平</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>熨平时喷嘴的移动速度</translation>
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
        <translation>熨平线宽的密度。线宽越小，喷嘴移动越密；线宽越大，移动越疏。</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>熨平线宽</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>细节阈值越低，打印越精细，但不会超过原始图像的精细度。</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>在切换喷嘴前打印一面墙，清除多余的塑料。</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>设置清洁墙的角度。</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>墙角度</translation>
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
        <translation>设置清洁墙的 X 轴位置</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>水平位置（X 轴）</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>设置清洁墙的 Y 轴位置</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>垂直位置（Y 轴）</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>设置清洁墙的 X 轴尺寸</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>墙宽度</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>设置清洁墙的 Y 轴尺寸</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>墙深度</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>喷嘴 1 清洁墙</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>喷嘴 2 清洁墙</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>开启悬垂/桥接检测，使桥接部分不易塌陷。桥接部分中段悬空，仅起点和终点有支撑对象的打印路径。</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>打印桥接路径时的挤出比例。根据温度和耗材类型调整，以减少桥接塌陷。</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>桥接挤出比例</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>使用双挤出头时启用待机温度控制，可让未使用的喷嘴保持预热。打印较大对象时建议启用。</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>支撑挤出头</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>打印额外支撑来承托对象悬空部分。支撑仅用于辅助打印，打印完成后移除。</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>启用支撑</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>将底层密度设为 100%，以提高支撑强度。</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>启用支撑底座</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>支撑结构的样式。直线最常用且容易拆除；直线轮廓适合大面积悬空平面；蜂窝较坚固，拆除时支撑不易撕裂。</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>支撑类型</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>支撑路径的密度。提高密度可使支撑更稳固，但更难拆除。</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>支撑密度</translation>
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
        <translation>支撑小零件范围</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>打印支撑结构的速度。建议使用较慢速度，使其与模型良好贴合。</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>支撑速度</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>生成支撑的角度。悬空表面与 Z 轴的夹角超过设定角度时生成该表面的支撑。设为 0 时所有悬空表面都生成支撑；设为 90 时完全不生成支撑。</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>悬垂阈值</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>设置支撑挤出比例</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>支撑挤出比例</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>支撑与对象在水平方向的距离。增大间距使支撑更易与对象分离，减小间距使对象不易塌陷。</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>支撑间距</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>设置支撑的打印角度</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>支撑角度</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>在水平方向扩大支撑，使仅由支撑承托的对象不易掉落。</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>扩展支撑</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>设置支撑的小零件范围。对象面积小于或等于该范围时，支撑会将对象视为小零件。</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>支撑小零件范围</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>在对象底部打印一层底座。适合不易附着在打印平台上的对象形状</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>启用底座</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>底座结构的样式。直线底座较稳定；网格底座较易与对象和打印平台分离。</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>底座类型</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>提高密度有助于增加底座附着力</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>底座密度</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>底座与对象在垂直方向的距离。间距越小，底座与对象贴合越稳固；间距越大，底座越容易分离。</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>底座间距</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>设置底座挤出比例</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>底座挤出比例</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>增加底座的水平宽度，使对象较短的边更容易附着在打印平台上。</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>扩展底座</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>底座的外形</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>底座形状</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>凸多边形</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>在对象底部周围打印边缘，辅助部分附着在打印平台上。</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>启用边缘</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>底边尺寸（对象底层向外扩展的距离）。尺寸越大，平台与对象贴合越紧。</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>边缘宽度</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>喷嘴移动时，移动距离足够长才开始回抽。提高阈值可防止送料电机因过度回抽而磨损耗材，但可能产生额外拉丝。</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>打印每一层时，喷嘴会自动越过已打印对象，避免撞击对象，减少对质量的影响。</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>仅在越过已打印对象时
抬升喷嘴</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>每次 Z 轴移动时强制回抽。</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>回抽时抬升喷嘴高度。某些情况下可减轻拉丝。</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>回抽后重新送入耗材并额外补充。打印路径起点耗材不足时，会增加补充量。</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>每层开始打印时执行耗材回抽，减少换层时产生的颗粒。</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>在同一轮廓内移动喷嘴时不回抽，防止送料电机因过度回抽而磨损耗材。但可能产生额外拉丝。</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>每层外壳打印完成后不回抽。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>调整对象外壳的耗材用量。外壳因相互挤压变形时减少用量；外壳出现细小裂纹时增加用量。</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>调整薄外壳填充的挤出量。只填充一条打印路径宽度的即为薄外壳填充。</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>调整填充的耗材用量。减少填充可节省耗材，并可避免填充与外壳接合处轻微凸起；但减少过多会使对象不够坚固，或顶层更易塌陷。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>调整填充对象顶层的耗材用量。</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>调整对象顶层和底层的耗材用量。</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>仅外壳</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>仅填充</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 层</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>喷嘴 2 打印加强层 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>开启/关闭风扇。
通过冷却或加热提升打印质量。</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>打印时产生热风，避免对象开裂或翘曲</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>打印时加快冷却成形，避免对象下垂</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>加热风扇</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>喷嘴加热风扇</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>打印时产生热风，避免对象开裂</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>喷嘴冷却风扇</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>冷却风扇的转速。</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>打印到指定高度时开启冷却风扇。</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>打印到指定层时开启冷却风扇。</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>喷嘴移动时会避开相同高度的已打印部分，以免越过对象时造成变形，但绕行会增加打印时间。</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>设置每个内层形状的内缩程度</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>设置对象每层形状的补偿程度。正值增加形状面积，负值减少形状面积。</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>设置对象每层的补偿程度。正值增加孔洞面积，负值减少孔洞面积。</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>开启以加快打印。</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>打印外壳时的加速度。</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>外壳加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>打印外壳表面时的加速度。</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>外壳表面加速度</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>打印填充时的加速度。</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>填充加速度</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>在轮廓接合处自动调整耗材挤出量、加速和减速。</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>打印平台加热后自动校准。</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>单条填充线的水平宽度</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>单条外壳线的水平宽度</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>顶/底线的水平宽度</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>首层线宽的倍数。增大倍数可增强平台附着力。</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-先外壳后填充：为使外壳外缘更精确，先打印外壳再打印填充。&lt;/p&gt;&lt;p&gt;-先填充后外壳：为使外壳与填充结合更牢固，先打印填充再打印外壳。但外壳层数较少时，填充图案可能较为透明。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>打印顺序</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>先外壳后填充</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>先填充后外壳</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>彩色喷墨相对对象表面的内缩距离。
缩短喷墨点与对象轮廓的距离可提高色彩饱和度。适当的内缩距离也能减少表面颜色污染和褪色。</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>打印在对象表面的彩色喷墨厚度。增加厚度可提高色彩饱和度。</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>调整颜色 (C) 墨水量。</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>调整颜色 (M) 墨水量。</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>调整颜色 (Y) 墨水量。</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>调整颜色 (K) 墨水量。</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>调整彩色喷墨清洁墙的大小。</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>彩色喷墨清洁墙的尺寸。增大尺寸有助于加固清洁墙。</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>清洁墙大小</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>喷嘴直径</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>喷嘴类型</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>喷嘴 2 配置</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>喷嘴 2 型号</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>开启彩色喷墨时，多余的耗材会自动从挤出头刮除并形成清洁墙。</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>彩色打印（使用喷嘴清洁墙）</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>同步打印</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>调整色彩质量</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>色彩质量</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>提供更快或省墨的打印</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>适合一般打印用途</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>标准</translation>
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
        <translation>层</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>层高 %1，建议 %2 层。（1~%3 层）</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>层高 %1，建议 %2 层。（0~%3 层）</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>直线（打印时间短但结构强度低）
蜂窝（结构强度中等）
螺旋二十四面体（结构强度高）
蜂巢结构（结构强度高）
同心圆（适合软性耗材）</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>固件版本 &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>固件版本 &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>固件版本 &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>固件版本 &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>固件版本 &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>固件版本 &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>固件版本 &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>固件版本 &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>固件版本 &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>固件版本 &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>固件版本 &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>固件版本 &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>层高2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>填充密度2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>外壳2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>打印速度2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>温度2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>回抽长度2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>回抽速度2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>填充类型2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>使接缝尽量出现在轮廓凹槽处。</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>随机分布接缝位置。</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>对象与清洁墙重叠。请调整对象大小或移动对象。</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>处理中...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>另存为 (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>文件正在保存...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>无法将打印文件保存到 %1。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>切片中</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>无法镂空模型，切片已停止。</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>正在写入打印机固件。完成后程序将关闭。</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>正在保存文件。完成后程序将关闭。</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>文件未保存。程序保持打开状态。</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>正在向打印机发送打印任务。请等待发送完成，或取消发送。</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>无法生成蜂巢填充，切片已停止。</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-矩形：以首层对象形状生成的矩形区域作为底座。&lt;/p&gt;&lt;p&gt;-凸多边形：以首层对象形状生成的凸多边形区域作为底座。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>彩色喷墨相对对象表面的内缩距离。
缩短喷墨点与对象轮廓的距离可提高色彩饱和度。适当的内缩距离也能减少表面颜色污染和褪色。 </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>回抽后耗材重新送料的速度</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 层</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>在对象底部打印矩形底座。适合不易附着在打印平台上的对象形状</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>调整模型轮廓上接缝的位置。</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>打印时产生热风，避免对象开裂</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>打印时帮助冷却，避免耗材堵塞</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>打印时加快冷却成形，避免对象下垂</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>喷嘴 2 打印首层的温度。部分耗材需以较高温度打印首层，才能牢固附着在打印平台上。</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>铜</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>不锈钢</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>硬化钢</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>硬化钢（高温）</translation>
    </message>
</context>
</TS>
