<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>変更した設定を適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>今すぐ購入</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>今日は表示しない</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>モデルに問題が見つかりました。
VOZazaro でオブジェクトを自動修復しますか？</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>スライスに失敗しました。
モデルのファイル形式を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>プリントヘッドをクリーニングしてください。
プリンターのノズルは印刷 25 時間ごとにクリーニングすることをお勧めします。今すぐクリーニングしますか？

注意：プリントヘッドの寿命を延ばし、印刷品質を保つため、ノズルの定期的なメンテナンスが欠かせません。</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>24 時間以上印刷しない場合は、インクカートリッジをプリンターから取り外し、キャップを取り付けることをお勧めします。インクの乾燥を防ぎ、寿命が長くなります。

再び印刷するときは、インクカートリッジを取り付け直した後に必ずキャリブレーションを行ってください。
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>インクが不足しています。(§) のインクカートリッジを交換してください。</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>モデルに問題が見つかりました。
モデルのメッシュに穴があります。印刷品質に影響する可能性があります。</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>両方のエクストルーダーに装填された材料は相性がよくありません。この材料設定を使用しますか？</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>積層ピッチが小さすぎるため、スライス時に問題が起きる可能性があります。続行しますか？</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>プリントヘッドをクリーニングしてください。</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>プリンターのノズルは印刷 25 時間ごとにクリーニングすることをお勧めします。今すぐクリーニングしますか？</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>プリンターのノズルは印刷 15 時間ごとにクリーニングすることをお勧めします。今すぐクリーニングしますか？</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>注意：プリントヘッドの寿命を延ばし、印刷品質を保つため、ノズルの定期的なメンテナンスが欠かせません。</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>24 時間以上印刷しない場合は、インクカートリッジをプリンターから取り外し、キャップを取り付けることをお勧めします。インクの乾燥を防ぎ、寿命が長くなります。 </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>インクを使わないモデルを印刷するときは、インクカートリッジの乾燥を防ぐため、カートリッジを取り外して保管用キャップを取り付けてください。使わない間のインクの乾燥を防ぎ、寿命が長くなります。</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>G-code にサポートされていない温度設定が含まれています</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>変更した設定で印刷できます</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>→</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>ノズル</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>ヒートベッド</translation>
    </message>
</context>
</TS>
