<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source> Shells before infills </source>
        <translation>Shells before infills</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Raft Gap</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- Raft Type</translation>
    </message>
    <message>
        <source>-- SupportType</source>
        <translation>-- Support Type</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Support Gap</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Support Extruder</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Support Density</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Raft Gap</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Raft Type</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Support Type</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Support Angle</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Support Extrusion Ratio</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Support Gap</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Support Extruder</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.&lt;/p&gt;&lt;p&gt;-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Activate Threshold (minimum travel length)</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Color inkjet</translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>Turn on/off the fan.
Enhance print quality via cooling or heating.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>Generates hot air while printing to avoid object cracking</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Infill Normal Speed</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Infill Top Surface Speed</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>Ironing Line Width</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>Nozzle Diameter</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>First Layer Nozzle Temperature</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>Nozzle Type</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Nozzle Settings</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>First Layer Nozzle Temperature</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>Nozzle Temperature</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>First Layer Nozzle2 Temperature</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Shells Normal Speed</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Shell Small Radius Speed (radius &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Shells Surface Speed</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>Small part range for supports</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Solid Infill Speed</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>Speeds up cooling and forming while printing to avoid object drooping</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>Support Density</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>Support Extruder</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>Support Gap</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation>Surface Ironing</translation>
    </message>
</context>
</TS>
