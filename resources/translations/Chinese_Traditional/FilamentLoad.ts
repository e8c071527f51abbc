<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FilamentLoad</name>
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
        <source>Load Fail</source>
        <translation>進料失敗</translation>
    </message>
    <message>
        <source>Your filament is running low and may run out during loading.</source>
        <translation>線材即將用完,進料時可能耗盡。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heat up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按下 &lt;span style= font-weight:600;&gt;開始&lt;/span&gt; 開始加熱。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按下 &lt;span style= font-weight:600;&gt;開始&lt;/span&gt; 開始加熱。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When molten plastic comes out of the extruder nozzle press &lt;span style= font-weight:600;&gt;FINISH&lt;/span&gt; , if not press &lt;span style= font-weight:600;&gt;RETRY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;當噴嘴流出熔融塑料時按下 &lt;span style= font-weight:600;&gt;完成&lt;/span&gt;,否則按下 &lt;span style= font-weight:600;&gt;重試&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the back of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Insert the filament into the feed module. It will automatically load the filament.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. 等待噴頭加熱。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. 找到印表機背面的進料模組。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. 將線材插入進料模組,將自動進料。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. Locate the feed module on the left-hand side of the printer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. Pull the release are as indicated in the picture below and insert the filament into the feeder inlet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;1. 等待噴頭加熱。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;2. 找到印表機左側的進料模組。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#4a4a4a;"&gt;3. 依圖示拉下釋放桿,將線材插入進料口。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
