<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>プリンターは使用中です。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>ネットワークを選択</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>ネットワークを選択</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           他のデバイスが使用中...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           タスクを受信中...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           タスクを受信中...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 は %2 に接続できませんでした</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 が見つかりました</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ 既存の無線ネットワークがなくても、AP モードでこのデバイスに接続できます</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ デバイスはデバイスモードに設定されました

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- デバイスを最新の状態に保つのが難しくなります</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- このモードではインターネットにアクセスできません</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ デバイスは AP モードに設定されました&lt;/p&gt;&lt;p&gt;- このデバイスに接続している間は、インターネットにアクセスできません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;今は WiFi Box の電源を&lt;span style=" font-weight:600;"&gt;切らないでください&lt;/span&gt;！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WiFi Box とインターネットに同時に接続&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>その他を追加</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>AP モード</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>切り替える前に、次を用意してください：</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>プリンター名を変更</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>新しいネットワークに接続</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>このネットワークに接続できません</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>既存の無線ネットワークなしで WiFi Box に接続
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>接続中のネットワーク (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>接続中のプリンターモデル</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>接続中 ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>デバイスに接続中...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>セットアップを続行しますか？</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>直接接続 (AP モード)</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>デバイス IP</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>デバイスの状態</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>ネットワーク情報を入力</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>ネットワーク名 (SSID) を入力</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>パスワードを入力...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>FW 更新</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>デバイスの新しい名前を入力</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>無線ネットワークの名前 (SSID)</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>無線ネットワークのパスワード</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>ただし...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP タイプ</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>デバイスモードでは、次のことができます：</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>WiFi Box のファームウェアを最新に保つのが難しくなります</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>WiFi Box のファームウェアを最新に保つのが難しくなります</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>WiFi Box のファームウェアを最新に保つ</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>ネットワークを検索中 ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>セットアップ中に接続が切断されました</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>タスク管理</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>次回にする</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>いいえ、自分のネットワークを使用</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>ネットワークポート</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>ネットワークの状態</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>ネットワークモード</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>新しいアップデートがあります</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>次のタスク</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>現在タスクはありません</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>パスワードを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>プリンター S/N</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>AP モードに切り替え</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>セットアップ完了</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>詳細設定を表示</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>システム時刻</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>ネットワーク名とパスワードには、西ヨーロッパのアルファベットの文字、数字、記号のみ使用できます。</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>デバイスへの接続中に問題が発生しました。デバイスが近くにあり、電源に接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>USB 接続</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>今すぐ WiFi Box を更新して、パフォーマンスと安定性を向上させましょう</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>WiFi Box を更新中...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 は QRTWLAN に接続できませんでした</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>WiFi Box IP</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>WiFi Box の IP アドレス</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>WiFi Box のモデル</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>WiFi Box の名前</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>WiFi Box の SSID</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>ワイヤレス 2.5GHz MAC アドレス</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>はい、AP モードを使用</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>AP モードでこのデバイスに接続しようとしています。よろしいですか？</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>AP モードで WiFi Box を使用しようとしています。よろしいですか？</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>既存の無線ネットワークがなくても、AP モードで WiFi Box を使用できます</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>WiFi Box に接続している間はインターネットにアクセスできません</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>AP モードの WiFi Box に接続している間はインターネットにアクセスできません</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>WiFi Box を引き続きご利用いただけます</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>WiFi Box が更新されました！</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>PCが%1に接続しています... %2 秒</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>PCのWi-Fiを使用できません: NetworkManagerのコマンドラインツール nmcli (Debianパッケージ network-manager) がインストールされていません。</translation>
    </message>
</context>
</TS>
