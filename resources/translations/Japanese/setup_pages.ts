<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>プリンターのファームウェアを更新中</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>ファームウェアファイルを選択</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>What&apos;s New with</source>
        <translation>新機能：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. 大きな造形物の印刷時のモーター不具合を修正&lt;/p&gt;&lt;p&gt;2. 細部向けの温度設定を調整&lt;/p&gt;&lt;p&gt;3. 5 mm³ 未満の造形物で予測時間が正しく表示されない問題を修正&lt;/p&gt;&lt;p&gt;4. 全体的な安定性を向上&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>最適な印刷性能を確保するため、プリンターを今すぐ更新します。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;プリンターの電源を&lt;span style=&quot; font-weight:600;&quot;&gt;切らないでください&lt;/span&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>ファームウェアはすでに最新です。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;再試行&lt;/span&gt;を押すと、更新ファイルを再ダウンロードします。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ファームウェアの更新に失敗しました...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ファームウェア更新&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;プリンターを &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt; で接続してください&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>更新ファイルをダウンロード中…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>このプログラムには、このプリンター用のファームウェアイメージが含まれていません。プリンターメーカーのイメージファイルを選ぶには「今すぐ更新」を、現在のファームウェアのままにするには「中止」を押してください。</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>「開始」を押してキャリブレーションを始めます。</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>エクストルーダーが移動中です。お待ちください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style= font-weight:600;&gt; 次へ&lt;/span&gt;を押してキャリブレーションを続けます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>キャリブレーション中です。最大 5 分かかる場合があります。</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>キャリブレーションが完了しました。エクストルーダーモジュールのボタン B を押して検出モジュールを収納してください。</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>キャリブレーションに失敗しました。エクストルーダーモジュールのボタン B を押して検出モジュールを収納してください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style= font-weight:600;&gt; 完了&lt;/span&gt;を押してキャリブレーションを終了します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>プリントベッドの水平を確認しています。最大 5 分かかる場合があります。</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>プリンターは正しく水平調整され、次の印刷の準備ができています。</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>次は？</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>プリントベッドが正しく水平調整されていません。印刷品質に影響する可能性があります。</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>キャリブレーションエラー。ステップは 0,0,0 ですが、プリントベッドの水平に問題が残っています。カスタマーサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;詳しくは&lt;span style= font-weight:600;&gt; トラブル対処&lt;/span&gt;を押してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;完了したら&lt;span style= font-weight:600;&gt; 続行&lt;/span&gt;を押してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>サポートサイトのアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>トラブル対処</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>今すぐ調整</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>「開始」を押してキャリブレーションを始めます。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;検出モジュールを有効にする&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;ノズルモジュールのボタン A を押してください&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>各ノブを表示のステップ数だけ回します。
注：1 回転 (360°) = 4 ステップ</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>キャリブレーション値</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>プリンターの種類</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>総印刷時間</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>最終使用</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>プリンターの Wi-Fi IP</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>Wi-Fi MAC アドレス</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>Wi-Fi 信号強度</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>プリンターの Ethernet IP</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>Ethernet MAC アドレス</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>WLAN バージョン</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>FINISH</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>(Need to go home first.)</source>
        <translation>（先に原点復帰が必要です）</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>原点復帰</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>ブザー</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>自動水平調整</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>初期値</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>初期値</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
</TS>
