<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FilamentUnload</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>噴頭正在加熱,請勿觸碰噴嘴。</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>印表機未確認此要求。請檢查印表機後再試一次。</translation>
    </message>
    <message>
        <source>Unload Fail</source>
        <translation>退料失敗</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heat up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按下 &lt;span style= font-weight:600;&gt;開始&lt;/span&gt; 開始加熱。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the printer is done extruding, press &lt;span style= font-weight:600;&gt;FINISH&lt;/span&gt;, if not press &lt;span style= font-weight:600;&gt;RETRY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;印表機完成擠出後按下 &lt;span style= font-weight:600;&gt;完成&lt;/span&gt;,否則按下 &lt;span style= font-weight:600;&gt;重試&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;2. Please wait while your printer unloads the filament.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;3. After the printer finishes unloading, pull the remaining filament from the feeder inlet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;1. 等待噴頭加熱。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;2. 請稍候,印表機正在退料。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;3. 退料完成後,從進料口拉出剩餘線材。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
