<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>FeedBack</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I would like to participate in the user experience improvement program, system parameters  will be sent to VUR printing automatically.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quero participar do programa de melhoria da experiência do usuário; os parâmetros do sistema serão enviados automaticamente para a VUR printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto FeedBack</source>
        <translation>Feedback automático</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MaskDialog</name>
    <message>
        <source>G-code contains an unsupported temperature setting
(Nozzle: 299°C, Printbed:  139°C)


You can print with our modified setting
(Nozzle: 299°C will be changed to 240°C, Printbed: 139°C will be changed to 90°C)</source>
        <translation>O G-code contém uma configuração de temperatura não suportada
(Bico: 299°C, Mesa:  139°C)


Você pode imprimir com a nossa configuração modificada
(Bico: 299°C será alterado para 240°C, Mesa: 139°C será alterado para 90°C)</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>~ %1 %2/m</source>
        <translation>~ %1 %2/m</translation>
    </message>
    <message>
        <source>український -- Ukranian</source>
        <translation>український -- Ukranian</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
