<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>印表機忙碌中,請稍後再試。</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>選擇網路</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>選擇網路</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           已被其他裝置佔用...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           正在接收工作...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           正在接收工作...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 無法連線到 %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>已找到 %1</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ 無需現有無線網路，即可透過 AP 模式連線此裝置</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ 您的裝置已設為裝置模式

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- 裝置難以保持最新</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- 此模式下無法存取網際網路</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ 您的裝置已設為 AP 模式&lt;/p&gt;&lt;p&gt;- 連線到此裝置時，您無法存取網際網路。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;現在&lt;span style=" font-weight:600;"&gt;請勿&lt;/span&gt;關閉 WiFi Box 電源！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;同時連線 WiFi Box 與網際網路&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>新增其他網路</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>AP 模式</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>切換前，請準備好：</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>變更印表機名稱</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>連線新網路</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>無法連線到此網路</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>無需現有無線網路即可連線 WiFi Box
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>已連線的網路 (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>已連線的印表機型號</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在連線 ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>正在連線您的裝置...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>是否繼續設定？</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>直接連線 (AP 模式)</translation>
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
        <translation>裝置 IP</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>裝置狀態</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>輸入網路資訊</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>在此輸入網路名稱 (SSID)</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>在此輸入密碼...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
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
        <translation>閘道</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>為您的裝置取個新名稱</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>無線網路名稱 (SSID)</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>無線網路密碼</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>但是...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP 類型</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>在裝置模式下，您可以：</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>WiFi Box 韌體難以保持最新</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>WiFi Box 韌體難以保持最新</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>讓 WiFi Box 韌體保持最新</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>正在搜尋網路 ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>設定過程中連線中斷</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>管理工作</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>下次再說</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>不，我要使用我的網路</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>網路連接埠</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>網路狀態</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>網路模式</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>有新的更新可用</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>下一個工作</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>目前無工作</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>請檢查密碼後再試一次。</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>印表機序號</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>切換到 AP 模式</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>設定完成</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>顯示進階設定</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系統時間</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>網路名稱和密碼只能包含西歐字母中的字母、數字和符號。</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>連線裝置時發生問題。請確認裝置在附近並已接上電源。</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>USB 連線</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>立即更新 WiFi Box，獲得更佳的效能與穩定性</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>正在更新 WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>運行時間</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 無法連線到 QRTWLAN</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>WiFi Box IP</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>WiFi Box IP 位址</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>WiFi Box 型號</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>WiFi Box 名稱</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>WiFi Box SSID</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>無線 2.5GHz MAC 位址</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>是，使用 AP 模式</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>即將以 AP 模式連線此裝置。確定嗎？</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>即將以 AP 模式使用 WiFi Box。確定嗎？</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>無需現有無線網路，即可在 AP 模式下使用 WiFi Box</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>連線到 WiFi Box 時無法存取網際網路</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>在 AP 模式下連線到 WiFi Box 時無法存取網際網路</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>現在可以繼續使用 WiFi Box 了</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>WiFi Box 已更新！</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>電腦正在連線至 %1... %2 秒</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>無法使用電腦的 Wi-Fi：未安裝 NetworkManager 的命令列工具 nmcli（Debian 套件 network-manager）。</translation>
    </message>
</context>
</TS>
