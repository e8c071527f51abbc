<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>印表機忙碌中,請稍後再試。</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           正在搜尋網路...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> 請稍候. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在嘗試連線...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>新增其他網路</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>AP 模式</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>正在嘗試連線...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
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
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>已連線的網路 (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>裝置狀態</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>在此輸入網路名稱 (SSID)</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>在此輸入網路名稱 (SSID)...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>在此輸入密碼...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP 類型</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>正在搜尋網路...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>在此為印表機命名</translation>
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
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>印表機 IP</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>印表機型號</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>掃描並選擇</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>選擇網路</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>設定完成</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>啟動 Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>停止無線連線 / 變更設定</translation>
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
        <source>This setting did not work.</source>
        <translation>此設定無效。</translation>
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
        <translation>WiFi 已關閉</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>無線 2.5GHz MAC 位址</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  印表機已設定為今後使用 WiFi
• 現在可以安全拔除 USB 線</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• 現在請勿關閉 WiFi Box 電源！</translation>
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
