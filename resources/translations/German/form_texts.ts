<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FeedBack</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I would like to participate in the user experience improvement program, system parameters  will be sent to VUR printing automatically.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ich möchte am Programm zur Verbesserung der Benutzerfreundlichkeit teilnehmen; Systemparameter werden automatisch an VUR printing gesendet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto FeedBack</source>
        <translation>Automatisches Feedback</translation>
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
        <translation>Der G-Code enthält eine nicht unterstützte Temperatureinstellung
(Düse: 299°C, Druckbett:  139°C)


Sie können mit unserer geänderten Einstellung drucken
(Düse: 299°C wird geändert auf 240°C, Druckbett: 139°C wird geändert auf 90°C)</translation>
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
