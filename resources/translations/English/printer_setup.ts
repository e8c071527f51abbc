<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Updating printer firmware</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>Downloading update file…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware Update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>/us_en/Help</source>
        <translation>/us_en/Help</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>TROUBLESHOOTING</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>Press START to begin calibration.</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>Adjust each knob with coresponding number of step.
Note: (1 whole turn (360 degree) = 4 steps)</translation>
    </message>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>Press START to begin calibration</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>Extruder is moving. please wait.</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>Calibration in progress .This process may take up to 5 minutes.</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Calibration completed. Press button B on the extruder module to retract the detection module.</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Calibration failed. Press button B on the extruder module to retract the detection module.</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>Your printer is properly leveled and ready for your next print.</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>Printer WiFi IP</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
</context>
</TS>
