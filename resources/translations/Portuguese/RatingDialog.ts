<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RatingDialog</name>
    <message>
        <source>Document your print by dragging an image here</source>
        <translation>Documente a impressão arrastando uma imagem para aqui</translation>
    </message>
    <message>
        <source>Was your last print successful?</source>
        <translation>A sua última impressão foi bem-sucedida?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Rate your last print</source>
        <translation>Avalie a sua impressão</translation>
    </message>
    <message>
        <source>Leave a note...</source>
        <translation>Deixar uma nota...</translation>
    </message>
    <message>
        <source>How did you feel about your last print?</source>
        <translation>O que achou da sua última impressão?</translation>
    </message>
    <message>
        <source>Upload Model Snapshot</source>
        <translation>Carregar foto do modelo</translation>
    </message>
    <message>
        <source>Select from computer</source>
        <translation>Selecionar do computador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Deixar um comentário</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Why Was it not successful?</source>
        <translation>Porque não foi bem-sucedida?</translation>
    </message>
    <message>
        <source>leave a comment here</source>
        <translation>deixe um comentário aqui</translation>
    </message>
    <message>
        <source>Print Setting</source>
        <translation>Definições de impressão</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished">Filename</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation type="unfinished">File Format</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation type="unfinished">File Version</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation type="unfinished">Dimension</translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished">Material</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation type="unfinished">Printer Type</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation type="unfinished">Infill Density</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation type="unfinished">Infill Type</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation type="unfinished">Shells</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation type="unfinished">Layer Height</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation type="unfinished">First Layer Height</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation type="unfinished">Print Speed</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation type="unfinished">Supports</translation>
    </message>
    <message>
        <source>-- Support Type</source>
        <translation type="unfinished">-- Support Type</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation type="unfinished">-- Support Density</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation type="unfinished">-- Support Extruder</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation type="unfinished">-- Overhang threshold</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation type="unfinished">-- Support Gap</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation type="unfinished">-- Extend Supports</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation type="unfinished">Raft</translation>
    </message>
    <message>
        <source>-- Raft Type</source>
        <translation type="unfinished">-- Raft Type</translation>
    </message>
    <message>
        <source>-- Raft Gap</source>
        <translation type="unfinished">-- Raft Gap</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation type="unfinished">Brim</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation type="unfinished">--Brim Width</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation type="unfinished">Nozzle Diameter</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation type="unfinished">Nozzle Type</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished">Temperature</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation type="unfinished">Retract Length</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation type="unfinished">Retract Speed</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation type="unfinished">Surface Ironing</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation type="unfinished">-- Ironing Speed</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation type="unfinished">-- Ironing Line Width</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished">Printer</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation type="unfinished">First Layer Print Bed Temperature</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation type="unfinished">Heated Bed Temperature</translation>
    </message>
    <message>
        <source>Change Bed Temperature At Specific Layer</source>
        <translation type="unfinished">Change Print Bed Temp</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation type="unfinished">Nozzle Temperature</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation type="unfinished">First Layer Nozzle Temperature</translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation type="unfinished">Infill Top Surface Speed</translation>
    </message>
    <message>
        <source>Bottom Surface</source>
        <translation type="unfinished">Bottom Surface</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation type="unfinished">Chamber</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation type="unfinished">Detail Threshold</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation type="unfinished">Avoid crossing printed parts when not extruding</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation type="unfinished">Bridge Detection</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation type="unfinished">--Bridge Extrusion Ratio</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation type="unfinished">Idle Temperature Control</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation type="unfinished">Inner Shells (Insets)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished">Speed</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation type="unfinished">Shells Normal Speed</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation type="unfinished">Shells Surface Speed</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation type="unfinished">Shell Small Radius Speed (radius &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation type="unfinished">Infill Normal Speed</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation type="unfinished">Solid Infill Speed</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation type="unfinished">Bridge Printing Speed</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation type="unfinished">Non-printing movement Speed</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation type="unfinished">Bottom Layer Speed</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation type="unfinished">Auto Speed Adjustment for small parts</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation type="unfinished">--Support Extruder</translation>
    </message>
    <message>
        <source>--Raft Type</source>
        <translation type="unfinished">--Raft Type</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation type="unfinished">Rectilinear</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation type="unfinished">--Raft Density</translation>
    </message>
    <message>
        <source>--Raft Gap</source>
        <translation type="unfinished">--Raft Gap</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation type="unfinished">--Raft Extrusion Ratio</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation type="unfinished">--Support Density</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation type="unfinished">--Overhang threshold</translation>
    </message>
    <message>
        <source>45°</source>
        <translation type="unfinished">45°</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation type="unfinished">--Support Extrusion Ratio</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation type="unfinished">--Support Gap</translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished">1</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation type="unfinished">--Support Angle</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation type="unfinished">--Extend Supports</translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished">0</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation type="unfinished">Retraction</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation type="unfinished">Activate Threshold (minimum travel length)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation type="unfinished">Nozzle Lifting for Retraction</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation type="unfinished">Add Extra Filament after Travel &lt; Retraction</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation type="unfinished">Retract at beginning of each layer</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation type="unfinished">Disable retraction within current perimeter</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation type="unfinished">Extrusion Ratio</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation type="unfinished">Shell Extrusion Ratio</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation type="unfinished">Shell Fill Extrusion Ratio</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation type="unfinished">Infill Extrusion Ratio</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation type="unfinished">Surface Ironing</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation type="unfinished">--Ironing Speed</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation type="unfinished">--Ironing Line Width</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation type="unfinished">Reinforcement</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation type="unfinished">Enable Reinforcement</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation type="unfinished">Reinforcement Type</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation type="unfinished">Normal Layers By Nozzle 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation type="unfinished">Reinforcement Layers By Nozzle 2</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APLICAR À PRÓXIMA IMPRESSÃO</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>HISTÓRICO DE IMPRESSÃO</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Impresso em </translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecionar uma imagem</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Não é possível carregar %1: %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Oco</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation type="unfinished">Thin</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation type="unfinished">Thick</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation type="unfinished">Low</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation type="unfinished">Medium</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation type="unfinished">High</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation type="unfinished">Fast</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation type="unfinished">Rectilinear</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation type="unfinished">Honey Comb</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation type="unfinished">Gyroid</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation type="unfinished">Concentric</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation type="unfinished">Cellular</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation type="unfinished">Lightweight</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation type="unfinished">Follow Contour</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished">Grid</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Extrusora</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>camadas</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished">Layer</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation type="unfinished">Shell Only</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation type="unfinished">Infill Only</translation>
    </message>
</context>
</TS>
