<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>应用修改后的设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>立即购买</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>今天不再显示</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>模型存在问题。
是否让 VOZazaro 自动修复该对象？</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>切片失败。
请检查模型文件类型后重试。</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>请清洁打印头。
建议每打印 25 小时清洁一次打印机喷嘴。是否立即清洁？

注意：定期维护喷嘴对于延长打印头寿命和保证打印质量至关重要。</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>如果 24 小时或更长时间内不打算打印，建议将墨盒从打印机中取出并盖上盖子，以防墨水干涸并延长墨盒寿命。

再次打印时，请在重新装入墨盒后校准打印机。
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>墨水不足，请更换 (§) 墨盒。</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>模型存在问题。
模型网格中有孔洞，可能影响打印质量。</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>两个挤出机中装载的材料搭配不佳。确定要使用这些材料设置吗？</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>层高过小，切片时可能出现问题。是否继续？</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>请清洁打印头。</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>建议每打印 25 小时清洁一次打印机喷嘴。是否立即清洁？</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>建议每打印 15 小时清洁一次打印机喷嘴。是否立即清洁？</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>注意：定期维护喷嘴对于延长打印头寿命和保证打印质量至关重要。</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>如果 24 小时或更长时间内不打算打印，建议将墨盒从打印机中取出并盖上盖子，以防墨水干涸并延长墨盒寿命。 </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>打印不使用墨水的模型时，为防止墨盒干涸，请取出墨盒并盖上保护盖，以免墨水干涸并延长其使用寿命。</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>G-code 包含不支持的温度设置</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>您可以使用我们修改后的设置打印</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>将改为</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>喷嘴</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>热床</translation>
    </message>
</context>
</TS>
