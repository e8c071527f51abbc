<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>列印佇列</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>下一個工作</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小 (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>線材用量</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>列印時間</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>佇列</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>重新整理</translation>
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
        <translation>影像檔 (*.xml)</translation>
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
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>不相容</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小 (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>列印時間</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>移至頂端</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>驗證</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>噴頭正在加熱，請勿觸碰噴嘴。</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>請用鉗子夾住清潔針，小心地穿過噴嘴孔。
基於安全考量，噴嘴將在 5 分鐘後開始降溫。</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>剩餘時間：  </translation>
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
        <translation>開始</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>印表機未確認此要求。請檢查印表機後再試一次。</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>噴嘴直徑</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>總列印時間</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>噴嘴類型</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>雷射雕刻模組</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>噴頭</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>噴頭1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>噴頭2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>列印材料</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>剩餘材料</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>了解如何提升列印品質</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>在線上尋找更多 3D 模型</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>線上圖庫</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>列印技巧</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>接下來呢？</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>請取下列印成品，然後按下印表機上的對應按鈕。</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>尚未設定支援網站位址。</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>尚未設定圖庫位址。</translation>
    </message>
</context>
</TS>
