<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>objectInfoPro</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>OBJECT INFORMATION</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>File Format</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>Model Preview</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>File Version</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Nozzle Type</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Printer Type</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Nozzle Diameter</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>System Fan</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retraction</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Extrusion Ratio</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Heated Bed Temperature</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>First Layer Print Bed Temperature</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Nozzle Temperature</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>First Layer Nozzle Temperature</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Layer Height</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>First Layer Height</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Shell Thickness Normal</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Shell Thickness Top Surface</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Shell Thickness Bottom Surface</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Infill Density</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Infill Type</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Surface Ironing</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Ironing Speed</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Ironing Line Width</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Detail Threshold</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Avoid crossing printed parts when not extruding</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Bridge Detection</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Bridge Extrusion Ratio</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Idle Temperature Control</translation>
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
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Shell Small Radius Speed (radius &lt; 6.5mm)</translation>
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
        <source>Solid Infill</source>
        <translation>Solid Infill Speed</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Bridge Printing Speed</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Non-printing movement Speed</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Bottom Layer Speed</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Retract Speed</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Auto Speed Adjustment for small parts</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Support Extruder</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Raft Type</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Raft Gap</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--Brim Width</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Support Type</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Support Density</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Overhang threshold</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Support Gap</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Extend Supports</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>Retract Length</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Activate Threshold (minimum travel length)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Nozzle Lifting for Retraction</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Add Extra Filament after Travel &lt; Retraction</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Retract at beginning of each layer</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Disable retraction within current perimeter</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Shell Extrusion Ratio</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Shell Fill Extrusion Ratio</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Infill Extrusion Ratio</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Shells</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Print Speed</translation>
    </message>
    <message>
        <source>-- SupportType</source>
        <translation>-- Support Type</translation>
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
        <source>-- Overhang threshold</source>
        <translation>-- Overhang threshold</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Support Gap</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Extend Supports</translation>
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
        <source>SurFace Ironing</source>
        <translation>Surface Ironing</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Ironing Speed</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Ironing Line Width</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Bridge Extrusion Ratio</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>Honey Comb</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Lightweight</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>layers</translation>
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
        <source>B_YES</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>Rectilinear</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>Follow Contour</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Honey Comb</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Rectilinear</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>Gyroid</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentric</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Cellular</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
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
</context>
</TS>
