<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>隐私设置</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>允许将交互和打印机统计数据发送给 DEZadiderar，以帮助改进我们的产品和服务。</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>切片</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>自动定位</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>导入对象时自动定位</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>仅当工作区为空时才能更改此设置。</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>自动落地</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>自动减面</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>模型面数大于下列数值时启用自动减面</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>自动修复</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>导入对象时启用自动修复。</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>喷头 1 耗材属性</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>喷头 2 耗材属性</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>每米成本</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>墨水价格</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>成本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
</TS>
