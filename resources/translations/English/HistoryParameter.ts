<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Support Density</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Support Extruder</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Support Gap</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- Raft Type</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Raft Gap</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Shells Normal Speed</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Shells Surface Speed</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>Shell Small Radius Speed (radius &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Infill Normal Speed</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Infill Top Surface Speed</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Solid Infill Speed</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- Support Extrusion Ratio</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- Support Angle</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- Set the raft extrusion ratio</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Activate Threshold (minimum travel length)</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>Seam Corner Preferences</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>Estimated Time</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>First Layer Nozzle Temperature</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>PRINT HISTORY</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>Model Preview</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>layers</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>layer</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Hollow</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>High</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Rectilinear</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Honey Comb</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Lightweight</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Extruder</translation>
    </message>
</context>
</TS>
