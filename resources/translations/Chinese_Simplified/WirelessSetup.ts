<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>打印机忙碌中,请稍后再试。</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           正在搜索网络...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> 请稍候. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在尝试连接...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>添加其他网络</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>AP 模式</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>正在尝试连接...</translation>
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
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>已连接的网络 (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>在此输入网络名称 (SSID)</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>在此输入网络名称 (SSID)...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>在此输入密码...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP 类型</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>正在搜索网络...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>在此为打印机命名</translation>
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
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>打印机 IP</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>打印机型号</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>扫描并选择</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>设置完成</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>启动 Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>停止无线连接 / 更改设置</translation>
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
        <source>This setting did not work.</source>
        <translation>此设置无效。</translation>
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
        <translation>WiFi 设置</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>WiFi 已关闭</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>无线 2.5GHz MAC 地址</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  打印机已设置为今后使用 WiFi
• 现在可以安全拔下 USB 线</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• 现在请勿关闭 WiFi Box 电源！</translation>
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
