<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>ジョブ完了</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>(推定)残り時間:</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>エラーの詳細</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>ダッシュボードに戻る</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>3分以上一時停止するとジョブはキャンセルされます。</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>ノズル清掃</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>フィラメント装填</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>フィラメント取出</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>ジョグモード</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Zオフセット</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>ワイヤレス</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>エクストルーダー</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>フィラメント</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>ヒートベッド</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>エクストルーダー1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>フィラメント1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>エクストルーダー2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>フィラメント2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>印刷キュー</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>プリンターがオフラインです。どうすればよいですか?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>プリンターの電源が入り、コンピューターに接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>プリンターがオフラインなのはなぜですか?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>造形物を取り出し、プリンターのボタンを押してください。</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>「次は?」</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>印刷品質を向上させる方法を学びましょう。</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>ヒントを見る</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>オンラインギャラリー</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>オンラインで3Dモデルを探しましょう。</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>プリンターのエラーを検出しました。VOZazaro とプリンターを再起動してから続行してください。</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>まだ問題がありますか?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>それでも解決しませんか?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>カスタマーサービス:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>エラーコード:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>WiFi Box を追加 (APモード)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>プリンター未接続</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>準備完了...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>加熱中</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷中</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>冷却中</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>冷却完了</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>印刷を開始しています</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>印刷終了</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>完了...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>印刷キャンセル</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>ビジー</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>問題が発生しました...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>プリンターのファームウェアを更新中...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>プリンターで不明なエラーが発生しました(USB が一時的に切断された可能性があります)。次の作業の前にプリンターを再起動することをお勧めします。</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>計算中</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>キャリブレーション中</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>検出中...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>WiFi Box に接続していますが、プリンターに接続されていません。WiFi Box が USB でプリンターに接続されているか確認してください。</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>プリンターは使用中です。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>プリンターが要求を確認しませんでした。プリンターを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>ギャラリーのアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>サポートサイトのアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/ja/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/ja/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
</context>
</TS>
