<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>印刷キュー</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>次の印刷</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>フィラメント使用量</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>印刷時間</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>ジョブ</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB 空き</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>画像ファイル (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>印刷時間</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>先頭へ</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>認証する</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>エクストルーダーを加熱中です。ノズルに触れないでください。</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>クリーニングワイヤーをペンチで持ち、ノズルの穴にゆっくり通してください。
安全のため、5 分後にノズルの冷却が始まります。</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>残り時間：  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>プリンターが要求を確認しませんでした。プリンターを確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>ノズル径</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>総印刷時間</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>ノズルの種類</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>レーザー彫刻機</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>エクストルーダー</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>エクストルーダー1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>エクストルーダー2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>印刷材料</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>残量</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>印刷品質を向上させる方法</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>オンラインで 3D モデルを探す</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>オンラインギャラリー</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>印刷のヒント</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>次は？</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>造形物を取り出し、プリンターの該当ボタンを押してください。</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>サポートサイトのアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>ギャラリーのアドレスが設定されていません。</translation>
    </message>
</context>
</TS>
