<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(オフライン)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(プリンター未接続)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>プリンター未接続</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>ノズル 01 (左)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>ノズル 02 (右)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ゲスト</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>材料プロファイル (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>材料プロファイル (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>押出比率</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>リトラクション</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>表面アイロン</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>中空</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>ソリッド</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>ドラフト</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>高精細</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>中空モード</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>ノズルが見つかりません。ノズルを取り付けてからやり直してください。</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>プリンターは使用中です。しばらくしてからやり直してください。</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>SD カードが見つからないため、印刷を取り消しました。プリンター付属の SD カードを挿入してやり直してください。</translation>
    </message>
</context>
</TS>
