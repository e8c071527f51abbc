<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>打印队列</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>下一个任务</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小 (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>耗材用量</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>打印时间</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB 可用</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>图像文件 (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>不兼容</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小 (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>打印时间</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>喷头正在加热，请勿触摸喷嘴。</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>请用钳子夹住清洁针，小心地穿过喷嘴孔。
出于安全考虑，喷嘴将在 5 分钟后开始冷却。</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>剩余时间：  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>打印机未确认该请求。请检查打印机后重试。</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>喷嘴直径</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>总打印时间</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>喷嘴类型</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>激光雕刻模块</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>喷头</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>喷头1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>喷头2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>打印材料</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>剩余材料</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>了解如何提升打印质量</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>在线查找更多 3D 模型</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>在线图库</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>打印技巧</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>接下来做什么？</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>请取下打印件，然后按下打印机上的相应按钮。</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>尚未设置支持网站地址。</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>尚未设置图库地址。</translation>
    </message>
</context>
</TS>
