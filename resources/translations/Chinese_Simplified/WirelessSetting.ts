<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>打印机忙碌中,请稍后再试。</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           已被其他设备占用...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           正在接收任务...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           正在接收任务...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 无法连接到 %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>已找到 %1</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ 无需现有无线网络，即可通过 AP 模式连接此设备</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ 您的设备已设为设备模式

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- 设备难以保持最新</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- 此模式下无法访问互联网</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ 您的设备已设为 AP 模式&lt;/p&gt;&lt;p&gt;- 连接到此设备时，您无法访问互联网。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;现在&lt;span style=" font-weight:600;"&gt;请勿&lt;/span&gt;关闭 WiFi Box 电源！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;同时连接 WiFi Box 和互联网&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>添加其他网络</translation>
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
        <translation>切换前，请准备好：</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>更改打印机名称</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>连接新网络</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>无法连接到此网络</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>无需现有无线网络即可连接 WiFi Box
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>已连接的网络 (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>已连接的打印机型号</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接 ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>正在连接您的设备...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>是否继续设置？</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>直接连接 (AP 模式)</translation>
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
        <translation>设备 IP</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>输入网络信息</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>在此输入网络名称 (SSID)</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>在此输入密码...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>为您的设备取个新名称</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>无线网络名称 (SSID)</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>无线网络密码</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>但是...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP 类型</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>在设备模式下，您可以：</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>WiFi Box 固件难以保持最新</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>WiFi Box 固件难以保持最新</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>让 WiFi Box 固件保持最新</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>正在搜索网络 ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>设置过程中连接中断</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>管理任务</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>下次再说</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>不，我要使用我的网络</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>网络端口</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>网络状态</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>网络模式</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>有新的更新可用</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>下一个任务</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>当前无任务</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>请检查密码后重试。</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>打印机序列号</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>打印机名称</translation>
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
        <translation>切换到 AP 模式</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>设置完成</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>显示高级设置</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>网络名称和密码只能包含西欧字母表中的字母、数字和符号。</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>连接设备时出现问题。请确保设备就在附近并已接通电源。</translation>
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
        <translation>USB 连接</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>立即更新 WiFi Box，获得更佳的性能与稳定性</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>正在更新 WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 无法连接到 QRTWLAN</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>WiFi Box IP</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>WiFi Box IP 地址</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>WiFi Box 型号</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>WiFi Box 名称</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>WiFi Box SSID</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>无线 2.5GHz MAC 地址</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>是，使用 AP 模式</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>即将以 AP 模式连接此设备。确定吗？</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>即将以 AP 模式使用 WiFi Box。确定吗？</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>无需现有无线网络，即可在 AP 模式下使用 WiFi Box</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>连接到 WiFi Box 时无法访问互联网</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>在 AP 模式下连接到 WiFi Box 时无法访问互联网</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>现在可以继续使用 WiFi Box 了</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>WiFi Box 已更新！</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>电脑正在连接 %1... %2 秒</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>无法使用电脑的 Wi-Fi：未安装 NetworkManager 的命令行工具 nmcli（Debian 软件包 network-manager）。</translation>
    </message>
</context>
</TS>
