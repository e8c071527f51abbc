<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RatingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Document your print by dragging an image here</source>
        <translation>Documente su impresión arrastrando una imagen aquí</translation>
    </message>
    <message>
        <source>Was your last print successful?</source>
        <translation>¿Su última impresión tuvo éxito?</translation>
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
        <source>Rate your last print</source>
        <translation>Valore su impresión</translation>
    </message>
    <message>
        <source>Leave a note...</source>
        <translation>Dejar una nota...</translation>
    </message>
    <message>
        <source>How did you feel about your last print?</source>
        <translation>¿Qué le pareció su última impresión?</translation>
    </message>
    <message>
        <source>Upload Model Snapshot</source>
        <translation>Subir foto del modelo</translation>
    </message>
    <message>
        <source>Select from computer</source>
        <translation>Seleccionar del equipo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Dejar un comentario</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Why Was it not successful?</source>
        <translation>¿Por qué no tuvo éxito?</translation>
    </message>
    <message>
        <source>leave a comment here</source>
        <translation>deje un comentario aquí</translation>
    </message>
    <message>
        <source>Print Setting</source>
        <translation>Ajustes de impresión</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Versión del archivo</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Tipo de impresora</translation>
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
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>-- Support Type</source>
        <translation>-- Tipo de soporte</translation>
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
        <source>-- Raft Type</source>
        <translation>-- Tipo de balsa</translation>
    </message>
    <message>
        <source>-- Raft Gap</source>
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
        <source>Nozzle Diameter</source>
        <translation>Diámetro de boquilla</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo de boquilla</translation>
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
        <source>SurFace Ironing</source>
        <translation>Planchado de superficie</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Velocidad de planchado</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Ancho de línea de planchado</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Temperatura de la cama en la primera capa</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Temperatura de la cama caliente</translation>
    </message>
    <message>
        <source>Change Bed Temperature At Specific Layer</source>
        <translation>Cambiar temp. de la cama</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura de la boquilla</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>Temperatura de la boquilla en la primera capa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Velocidad de relleno superior</translation>
    </message>
    <message>
        <source>Bottom Surface</source>
        <translation>Superficie inferior</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Umbral de detalle</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evitar cruzar partes impresas sin extruir</translation>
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
        <source>Idle Temperature Control</source>
        <translation>Control de temperatura en reposo</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Perímetros interiores (retranqueos)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>Velocidad de perímetro de radio pequeño (radio &lt; 6,5 mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocidad normal de relleno</translation>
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
        <source>--SupportsExtruder</source>
        <translation>--Extrusor de soporte</translation>
    </message>
    <message>
        <source>--Raft Type</source>
        <translation>--Tipo de balsa</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>Rectilíneo</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Densidad de balsa</translation>
    </message>
    <message>
        <source>--Raft Gap</source>
        <translation>--Separación de balsa</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Proporción de extrusión de balsa</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Densidad de soporte</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Umbral de voladizo</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Proporción de extrusión de soportes</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Separación de soporte</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Ángulo de soportes</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Extender soportes</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retracción</translation>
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
        <source>Extrusion Ratio</source>
        <translation>Relación de extrusión</translation>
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
        <source>Surface Ironing</source>
        <translation>Planchado de superficie</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Velocidad de planchado</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Ancho de línea de planchado</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Refuerzo</translation>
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
        <translation>Capas normales con boquilla 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Capas de refuerzo con boquilla 2</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APLICAR A LA PRÓXIMA IMPRESIÓN</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>HISTORIAL DE IMPRESIÓN</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Impreso el </translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleccionar una imagen</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>No se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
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
        <source>Follow Contour</source>
        <translation>Seguir contorno</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Extrusor</translation>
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
        <source>Shell Only</source>
        <translation>Solo perímetro</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Solo relleno</translation>
    </message>
</context>
</TS>
