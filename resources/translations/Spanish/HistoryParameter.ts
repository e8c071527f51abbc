<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Densidad de relleno</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Tipo de relleno</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Carcasas</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura de capa</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Altura de la primera capa</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocidad de impresión</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>Longitud de retracción</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Velocidad de retracción</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Umbral de detalle</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Detección de puentes</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Relación de extrusión de puentes</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--Tipo de soporte</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Densidad de soporte</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Extrusor de soporte</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Umbral de voladizo</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Separación de soporte</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Extender soportes</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- Tipo de balsa</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Separación de balsa</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--Ancho del borde</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Grosor de carcasa normal</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Grosor de carcasa superficie superior</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Grosor de carcasa superficie inferior</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evitar cruzar partes impresas sin extruir</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Control de temperatura en reposo</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Carcasas interiores (insertos)</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Velocidad normal de carcasa</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Velocidad de superficie de carcasa</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>Velocidad de carcasa de radio pequeño (radio &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocidad normal de relleno</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Velocidad de superficie superior del relleno</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Velocidad de relleno sólido</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Velocidad de impresión de puentes</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Velocidad de desplazamiento sin impresión</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Velocidad de la capa inferior</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Ajuste automático de velocidad para piezas pequeñas</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- Proporción de extrusión del soporte</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- Ángulo del soporte</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- Densidad de la balsa</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- Proporción de extrusión de la balsa</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Umbral de activación (recorrido mínimo)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Elevación de boquilla al retraer</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Filamento extra tras desplazamiento &lt; retracción</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Retraer al inicio de cada capa</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Desactivar retracción dentro del perímetro actual</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Relación de extrusión de carcasa</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Relación de extrusión de relleno de carcasa</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Relación de extrusión de relleno</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Activar planchado de superficie</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Ancho de línea de planchado</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Velocidad de planchado</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Activar refuerzo</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Tipo de refuerzo</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>Capas normales con la boquilla 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Capas de refuerzo con la boquilla 2</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>Preferencia de esquina de la costura</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>Tiempo estimado</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Tipo de impresora</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diámetro de boquilla</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Temperatura de la cama</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Temperatura de la cama en la capa inicial</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Cambiar temperatura de la cama desde</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura de la boquilla</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>Temperatura de la boquilla en la primera capa</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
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
        <source>rectilinear</source>
        <translation>rectilíneo</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>Extrusor 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>HISTORIAL DE IMPRESIÓN</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>Ajustes de laminado</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APLICAR A LA SIGUIENTE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>Vista previa del modelo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Relación de extrusión</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Planchado de superficie</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Refuerzo</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>APLICANDO</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>APLICADO</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>Boquilla1: </translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>Boquilla2: </translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>capas</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>Gruesa</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Medio</translation>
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
        <source>SPEED_SLOW</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Rectilíneo</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Panal</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>Giroide</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concéntrico</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Ligero</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Extrusor</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>Seguir contorno</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>Ocultación inteligente</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
</context>
</TS>
