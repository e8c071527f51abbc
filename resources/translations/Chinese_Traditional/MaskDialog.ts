<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>套用修改後的設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>立即購買</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>今天不再顯示</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>模型有問題。
是否讓 VOZazaro 自動修復該物件？</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>切片失敗。
請檢查模型檔案類型後再試一次。</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>請清潔列印頭。
建議每列印 25 小時清潔一次印表機噴嘴。是否立即清潔？

注意：定期保養噴嘴對於延長列印頭壽命及確保列印品質至關重要。</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>如果 24 小時以上不打算列印，建議將墨水匣從印表機中取出並蓋上蓋子，以防墨水乾涸並延長墨水匣壽命。

再次列印時，請在重新裝入墨水匣後校正印表機。
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>墨水不足，請更換 (§) 墨水匣。</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>模型有問題。
模型網格中有孔洞，可能影響列印品質。</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>兩個擠出頭中裝載的材料搭配不佳。確定要使用這些材料設定嗎？</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>層高過小，切片時可能發生問題。是否繼續？</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>請清潔列印頭。</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>建議每列印 25 小時清潔一次印表機噴嘴。是否立即清潔？</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>建議每列印 15 小時清潔一次印表機噴嘴。是否立即清潔？</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>注意：定期保養噴嘴對於延長列印頭壽命及確保列印品質至關重要。</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>如果 24 小時以上不打算列印，建議將墨水匣從印表機中取出並蓋上蓋子，以防墨水乾涸並延長墨水匣壽命。 </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>列印不使用墨水的模型時，為防止墨水匣乾涸，請取出墨水匣並蓋上保護蓋，以免墨水乾涸並延長其使用壽命。</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>G-code 包含不支援的溫度設定</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>您可以使用我們修改後的設定列印</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>將改為</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>噴嘴</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>熱床</translation>
    </message>
</context>
</TS>
