<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Printer is busy. Please try again later.</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Start wireless connection</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Attempting connection...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> Waiting…</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>• You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>                  Looking for Network</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• DO NOT power off WiFi Box now </translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Enter password here</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>Enter network name (SSID) here</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>Network Status</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>Network Port</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Wireless 2.5GHz MAC Address</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>AP Mode</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>Scan &amp; Select One</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>The network name and password can only hold letters, digits and signs of Western European alphabets.</translation>
    </message>
</context>
</TS>
