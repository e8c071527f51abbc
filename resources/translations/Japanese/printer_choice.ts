<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>マイプリンター</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>プリンターの管理...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>デバイスを追加（AP モード）</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>プリンターの管理</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>マイプリンター</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>スライスする DEZadiderar シリーズのプリンターをリストから選択してください。</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>デスクトップ 3D プリンター</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Color シリーズ</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Pro シリーズ</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>mini シリーズ</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>nano シリーズ</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Jr. シリーズ</translation>
    </message>
</context>
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>(Offline)</source>
        <translation>（オフライン）</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>プリンターが接続されていません</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>デバイスを追加（AP モード）</translation>
    </message>
</context>
</TS>
