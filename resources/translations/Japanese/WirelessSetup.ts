<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>プリンターは使用中です。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           ネットワークを検索中...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> お待ちください. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;接続を試行中...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>その他を追加</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>AP モード</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>接続を試行中...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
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
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>接続中のネットワーク (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>デバイスの状態</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>ネットワーク名 (SSID) を入力</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>ネットワーク名 (SSID) を入力...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>パスワードを入力...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP タイプ</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>ネットワークを検索中...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>ここにプリンター名を入力</translation>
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
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>プリンター IP</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>プリンターモデル</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>スキャンして選択</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>ネットワークを選択</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>セットアップ完了</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Wi-Fi を開始</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>無線接続を停止 / 設定を変更</translation>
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
        <source>This setting did not work.</source>
        <translation>この設定は機能しませんでした。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>WiFi 設定</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>WiFi はオフです</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>ワイヤレス 2.5GHz MAC アドレス</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  プリンターは今後 WiFi を使用するよう設定されました
• USB ケーブルを安全に取り外せます</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• 今は WiFi Box の電源を切らないでください！</translation>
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
