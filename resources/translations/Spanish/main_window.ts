<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>PANEL</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>Clonar objeto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>HISTORIAL DE IMPRESIÓN</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>Prueba de G-code</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>Prueba de vista previa</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>Seleccione una cara para apoyarla en la cama de impresión</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>Descartar el cambio actual y salir.</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>APLICAR &amp;&amp; SALIR</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>Guardar el cambio actual y salir.</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>Cambiar la orientación del modelo para lograr la mejor resistencia del objeto impreso.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>Aplicar el ajuste actual y vaciar la base.</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>Restablecer el grosor de pared a 0,4 mm.</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>Ajustar el grosor de pared del objeto (desde 0,4 mm hasta no vaciarlo).</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>Descomponer</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>Tiene en cuenta las características y la estructura del modelo para dividirlo en varias partes, para una impresión más eficiente y una mayor resistencia.</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>por rasgos</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>Divide el modelo en varias piezas de volumen y forma uniformes, para una impresión más eficiente y una mayor resistencia.</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>uniforme</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>ANALIZAR</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>Método de análisis</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>Mostrar la distribución de tensiones del objeto seleccionado mediante análisis de secciones.</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>Por secciones</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>Mostrar la distribución de tensiones del objeto seleccionado mediante el método de elementos finitos.</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>MEF:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>Presión hacia abajo</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>Presión superficial</translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>VOZazaro AM</source>
        <translation>VOZazaro AM</translation>
    </message>
    <message>
        <source>VOZazaro ALL</source>
        <translation>VOZazaro ALL</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>Capa única</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>Fuera de los límites: cambie el tamaño o mueva los objetos en la cama de impresión</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>Apoyar</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>reducir</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   Escala</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>Convertir unidad</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>Girar modelo automáticamente</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>Gira el modelo para reducir al mínimo el material de soporte.</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>Ahorro de material</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>Gira el modelo para reducir al mínimo los soportes que tocan el modelo.</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>Seleccione cualquier superficie del modelo; el programa girará el modelo automáticamente y usará esa superficie como base.</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>Apoyo por cara</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>Detectar puntos débiles en la estructura del modelo.</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>Análisis de resistencia</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>Vaciar el modelo seleccionado y abrir un orificio de drenaje en la base</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base hueca</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Descomposición</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Administrar impresoras</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>Mostrar con colores los puntos débiles del modelo.</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>Mostrar puntos débiles</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Más fuerte</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Más débil</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>PREPARAR</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>Listo para laminar</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Ajustes de boquilla</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Seleccionar impresora</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>Perfiles2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Tipo de impresión</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>Avanzado.</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Inyección de tinta en color</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Refuerzo</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Necesita otra boquilla (%1 mm de diámetro) para imprimir este archivo.&lt;/p&gt;&lt;p&gt;Cambie la boquilla y calibre la impresora antes de imprimir.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Línea de atención al cliente:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Web de atención al cliente:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>Asegúrese de que la cama de impresión esté instalada.</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>Tiempo de impresión estimado</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>Preparado para</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>Consumo de filamento estimado</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>Consumo estimado del filamento 2</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>Consumo de tinta estimado</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*La cantidad de tinta estimada no incluye la tinta usada al limpiar el cabezal de inyección. </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Coste estimado</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>Filamento boquilla 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>Filamento boquilla 2</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>Coste de tinta</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>Si la temperatura ambiente baja de 25 °C/77 °F, recomendamos aplicar barra adhesiva sobre la cinta de la cama.</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>Nivelación automática activada. Atención: el tiempo de impresión será mayor que el estimado.</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>INFORMACIÓN DEL OBJETO</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Conectado a</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>Consumo de filamento actual</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>Consumo actual del filamento 2</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>Consumo de tinta actual</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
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
        <source>Model Preview</source>
        <translation>Vista previa del modelo</translation>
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
        <source>Printer Type</source>
        <translation>Tipo de impresora</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <translation>Aligerado</translation>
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
        <source>Honey Comb</source>
        <translation>Panal de abeja</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Perímetros</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>Altura de capa dinámica</translation>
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
        <source>-- SupportType</source>
        <translation>-- Tipo de soporte</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>rectilíneo</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Densidad de soportes</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Extrusor de soportes</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Umbral de voladizo</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Separación de soportes</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Ampliar soportes</translation>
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
        <source>Nozzle Diameter</source>
        <translation>Diámetro de boquilla</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>Ventilador del sistema</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>Ventilador lateral de boquilla</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo de boquilla</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Cámara</translation>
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
        <source>Detail Threshold</source>
        <translation>Umbral de detalle</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>Pared de limpieza de boquilla</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- Posición horizontal (eje X)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- Posición vertical (eje Y)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Detección de puentes</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Proporción de extrusión de puentes</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Proporción de extrusión del relleno de perímetro</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Control de temperatura en reposo</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Temperatura de la cama</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Temperatura de la cama en la primera capa</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Cambiar temperatura de la cama desde</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura de boquilla</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>Temperatura de boquilla en la primera capa</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>Retranqueo de la tinta en color</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>Grosor de la tinta en color</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>Ajustar cantidad de tinta (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>Ajustar cantidad de tinta (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>Ajustar cantidad de tinta (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>Ajustar cantidad de tinta (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>Cambiar tamaño de la pared de limpieza</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--Tamaño de la pared de limpieza</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>Porcentaje de solapamiento del relleno</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>Solapamiento del relleno</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Grosor de perímetro normal</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Grosor de perímetro superior</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Grosor de perímetro inferior</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Proporción de extrusión de puentes</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>Ancho de línea de relleno</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>Ancho de línea de perímetro</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>Ancho de línea superior/inferior</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>Proporción de ancho de línea de la primera capa</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Velocidad de perímetro normal</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Velocidad de perímetro de superficie</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Velocidad de perímetro de radio pequeño (radio &lt; 6,5 mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocidad de relleno normal</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Velocidad de relleno superior</translation>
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
        <source>--Enable Support Base</source>
        <translation>--Activar base de soporte</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Tipo de soporte</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Densidad de soportes</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--Velocidad de soportes</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Umbral de voladizo</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Proporción de extrusión de soportes</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Separación de soportes</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Ángulo de soportes</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Ampliar soportes</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Extrusor de soportes</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--Área de piezas pequeñas para soportes</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Tipo de balsa</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Densidad de balsa</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Separación de balsa</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Proporción de extrusión de balsa</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--Ampliar balsa</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--Forma de balsa</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>Velocidad de cebado tras retracción</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Umbral de activación (recorrido mínimo)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>Elevar boquilla solo al pasar sobre objetos impresos</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Elevar boquilla al retraer</translation>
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
        <translation>Proporción de extrusión de perímetro</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Proporción de extrusión de relleno</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>Proporción de extrusión del relleno superior</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>Proporción de extrusión del relleno sólido</translation>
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
        <source>Fan Control</source>
        <translation>Control de ventiladores</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>Ventilador de refrigeración</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>Velocidad del ventilador de refrigeración</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>Altura para encender el ventilador</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>Capa para encender el ventilador</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evitar piezas impresas al desplazarse sin extruir</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>Posición de la costura</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>Retranqueo horizontal</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>Retranqueo horizontal de orificios</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>Ajuste automático en uniones</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>Calibración automática de la cama</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>Densidad del relleno interior, de 0 % a 100 %.</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>Temperatura de impresión de la boquilla 1</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>Temperatura de boquilla</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>La temperatura a la que la boquilla 1 imprime la primera capa. Con algunos filamentos, la primera capa debe imprimirse más caliente para que se adhiera bien a la cama.</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>Temperatura de boquilla en la primera capa</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>Temperatura de impresión de la boquilla 2</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>Temperatura boquilla 2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>La temperatura a la que la boquilla 2 imprime la primera capa. Con algunos filamentos, la primera capa debe imprimirse más caliente para que se adhiera bien a la cama.</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>Temperatura boquilla 2 en la primera capa</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>Temperatura de calentamiento de la cama</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>Temperatura de la cama para cada capa.</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Temperatura de la cama caliente</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>Cambiar la temperatura inicial de la cama para mejorar la adhesión del modelo y reducir la deformación.</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>Cambiar la temperatura de la cama en la primera capa para mejorar la adhesión del modelo y reducir la deformación.</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Temperatura de la cama en la primera capa</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>Cambiar la temperatura de la cama a partir de la capa indicada.</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>aligerado 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>aligerado 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>Sólido y estable, con resistencia suficiente para la mayoría de modelos. Los modelos grandes y redondeados (en modo hueco y aligerado) ahorran material y tiempo.</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>Activar aligerado</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>La densidad del relleno del objeto. Cuanto mayor, más resistente es el objeto, pero también aumentan el consumo de filamento y el tiempo de impresión.</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>El patrón de la estructura de relleno. El rectilíneo es más rápido pero menos resistente. El panal y la espiral son más lentos pero más resistentes. Los círculos concéntricos son menos resistentes, pero con materiales transparentes no dejan ver las líneas de relleno en los laterales.</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Ajusta según el diámetro de boquilla la proporción de solapamiento entre relleno y perímetro exterior, para que queden bien unidos y haya menos huecos.</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Ajusta según el diámetro de boquilla el solapamiento (en mm) entre relleno y perímetro exterior, para que queden bien unidos y haya menos huecos.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>Calcula la altura de capa según el ángulo entre capas. Cuanto mayor es el ángulo, menor es la altura de capa y mayor el número de capas.</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>La altura de cada capa. Cuanto mayor, más rápida es la impresión y menor el detalle.</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>La altura de la primera capa. Suele ser mayor que el resto para que el objeto se adhiera mejor a la cama.</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>El grosor horizontal del perímetro exterior. Cuanto más grueso, más resistente es el objeto, pero también aumentan el consumo de filamento y el tiempo de impresión.</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 capas</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>El grosor superior del perímetro en vertical. Si el relleno es escaso o nulo, una capa superior más gruesa evita que la parte de arriba se hunda.</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>El grosor inferior del perímetro en vertical</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 capas</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>La velocidad general de impresión. En general, cuanto más baja, mejor calidad.</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>La longitud de retracción del filamento. Una longitud adecuada evita los hilos.</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>La velocidad de las retracciones.</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>La velocidad de impresión del perímetro exterior. Aumentarla imprime más rápido, pero puede empeorar la calidad.</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>La velocidad de impresión de la línea más exterior del perímetro. Ajústela para afinar el aspecto exterior.</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>La velocidad de impresión del perímetro con radio inferior a 6,5 mm. Suele ser más lenta que en el resto del perímetro; así las piezas pequeñas tienen más tiempo para enfriarse y se deforman menos.</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>La velocidad de impresión del relleno interior</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>La velocidad de impresión de la última capa superior</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>La velocidad de impresión del relleno en las capas superiores e inferiores.</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>La velocidad de impresión de los puentes; ajústela según el filamento para evitar que se hundan.</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>La velocidad de desplazamiento de la boquilla sin extruir. Demasiado rápida puede hacer vibrar la impresora; demasiado lenta puede dejar hilos.</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>La velocidad de impresión de la primera capa, normalmente más lenta, para mejorar la adhesión a la cama.</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>La velocidad de retracción del filamento; ajústela según el filamento para evitar hilos.</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>La velocidad de cebado del filamento después de una retracción</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>Al imprimir la capa superior, la boquilla caliente pasa a la misma altura sobre la superficie para alisarla mejor.</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Activar planchado de superficie</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>La velocidad de la boquilla durante el planchado</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>Velocidad de planchado</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>La separación de las líneas de planchado. Cuanto menor, más densas son las pasadas; cuanto mayor, más separadas.</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>Ancho de línea de planchado</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>Cuanto menor es el umbral de detalle, más fina es la impresión, sin superar el detalle de la imagen original.</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>Imprimir una pared para limpiar el plástico sobrante antes de cambiar de boquilla.</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>Ajustar el ángulo de la pared de limpieza.</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>Ángulo de pared</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>Set the X axis position of the cleaning wall</source>
        <translation>Ajustar la posición X de la pared de limpieza</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>Posición horizontal (eje X)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>Ajustar la posición Y de la pared de limpieza</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>Posición vertical (eje Y)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>Ajustar la dimensión X de la pared de limpieza</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>Ancho de pared</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>Ajustar la dimensión Y de la pared de limpieza</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>Profundidad de pared</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>Pared de limpieza boquilla 1</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>Pared de limpieza boquilla 2</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>Activa la detección de voladizos y puentes para que los puentes se hundan menos. Un puente queda suspendido en el centro y solo se apoya en sus extremos.</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>La proporción de extrusión al imprimir puentes. Ajústela según temperatura y filamento para que se hundan menos.</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>Proporción de extrusión de puentes</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>Con dos extrusores, el control de temperatura en reposo mantiene precalentada la boquilla que no se usa. Recomendado para objetos grandes.</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>Extrusor de soportes</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>Imprime soportes adicionales para sostener las partes en voladizo. Solo ayudan durante la impresión y se retiran al terminar.</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>Activar soportes</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>Ajustar la densidad de la capa inferior al 100 % para reforzar los soportes.</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>Activar base de soporte</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>El patrón de los soportes. El rectilíneo es el más habitual y fácil de retirar, el contorno recto sirve para grandes superficies planas en voladizo y el panal es resistente y se rompe menos al retirarlo.</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>Tipo de soporte</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>La densidad de los soportes. Más densidad da soportes más estables, pero más difíciles de retirar.</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>Densidad de soportes</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>Área de piezas pequeñas para soportes</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>La velocidad de impresión de los soportes. Se recomienda una velocidad menor para que se adhieran bien al modelo.</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>Velocidad de soportes</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>El ángulo a partir del cual se generan soportes. Si el ángulo entre la superficie en voladizo y el eje Z supera este valor, se soporta. Con 0 se soportan todas las superficies en voladizo; con 90, ninguna.</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>Umbral de voladizo</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>Ajustar la proporción de extrusión de soportes</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>Proporción de extrusión de soportes</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>La distancia horizontal entre soporte y objeto. Más separación facilita retirarlo; menos separación evita que el objeto se hunda.</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>Separación de soportes</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>Ajustar el ángulo de impresión de los soportes</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>Ángulo de soportes</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>Los soportes se amplían en horizontal para que los objetos que solo se apoyan en ellos no se caigan tan fácilmente.</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>Ampliar soportes</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>Define el área de piezas pequeñas para soportes. Si el área del objeto es menor o igual, los soportes lo tratan como pieza pequeña.</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>Área de piezas pequeñas para soportes</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Se imprime una base bajo el objeto. Útil para formas que se adhieren mal a la cama</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Activar balsa</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>El patrón de la base. La rectilínea es más estable; la de rejilla se separa más fácilmente del objeto y de la cama.</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>Tipo de balsa</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>Más densidad mejora la adhesión de la balsa</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Densidad de balsa</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>La distancia vertical entre base y objeto. Cuanto menor, más firme la unión; cuanto mayor, más fácil separar la base.</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>Separación de balsa</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>Ajustar la proporción de extrusión de la balsa</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>Proporción de extrusión de balsa</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>Ensancha la balsa para que los lados cortos del objeto se adhieran mejor a la cama.</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>Ampliar balsa</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>La forma de la balsa</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>Forma de balsa</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>Polígono convexo</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>Imprime un borde alrededor de la base del objeto que se adhiere a la cama.</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Activar borde</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>El ancho del borde (cuánto se extiende la capa inferior hacia fuera). Cuanto mayor, mejor se adhiere el objeto a la cama.</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>Ancho del borde</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>La retracción solo empieza si el desplazamiento es suficientemente largo. Un umbral mayor evita que el motor de alimentación desgaste el filamento con demasiadas retracciones, aunque pueden aparecer hilos.</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>En cada capa, la boquilla pasa automáticamente por encima de los objetos impresos para no golpearlos y preservar la calidad.</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>Elevar boquilla solo al pasar
sobre objetos impresos</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Fuerza una retracción en cada movimiento en Z.</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>Eleva la boquilla durante la retracción. En algunos casos reduce los hilos.</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>Tras la retracción, el filamento vuelve a avanzar con un extra. Si falta filamento al inicio de un recorrido, se aumenta la cantidad añadida.</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>Se retrae el filamento al inicio de cada capa, lo que reduce las gotas al cambiar de capa.</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Los movimientos dentro del mismo contorno no se retraen, para no desgastar el filamento. Pueden aparecer hilos.</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>Desactivar la retracción tras imprimir el perímetro exterior de cada capa.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>Ajusta la cantidad de filamento del perímetro exterior. Si se deforma por exceso de extrusión, redúzcala; si aparecen pequeñas grietas, auméntela.</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>Ajusta la extrusión del relleno de perímetro fino. Un relleno de un solo ancho de línea es un relleno de perímetro fino.</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>Ajusta la cantidad de filamento del relleno. Reducirla ahorra filamento y evita pequeños bultos en la unión con el perímetro, pero reducirla demasiado debilita el objeto o hace que la parte superior se hunda.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>Ajusta la cantidad de filamento de la capa superior del objeto.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>Ajusta la cantidad de filamento de las capas superiores e inferiores del objeto.</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Solo perímetro</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Solo relleno</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 capas</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>Capas de refuerzo con boquilla 2 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>Encender/apagar el ventilador.
Mejora la calidad de impresión enfriando o calentando.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>Genera aire caliente al imprimir para evitar grietas o deformaciones</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>Acelera el enfriamiento y el fraguado al imprimir para evitar que el objeto se descuelgue</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>Ventilador calefactor</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>Ventilador calefactor de boquilla</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>Genera aire caliente al imprimir para evitar grietas</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>Ventilador de refrigeración de boquilla</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>La velocidad de los ventiladores de refrigeración.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>Encender el ventilador cuando la impresión alcance la altura indicada.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>Encender el ventilador cuando la impresión alcance la capa indicada.</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>Al desplazarse, la boquilla evita las piezas impresas de la misma altura. Así no las deforma al cruzarlas, aunque el rodeo alarga la impresión.</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>Ajustar el retranqueo de cada forma de capa interior</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>Ajusta la compensación de cada forma de capa del objeto. Un valor positivo amplía la forma y uno negativo la reduce.</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>Ajusta la compensación de cada capa del objeto. Un valor positivo amplía el orificio y uno negativo lo reduce.</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>Actívelo para imprimir más rápido.</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>La aceleración al imprimir perímetros.</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>Aceleración de perímetros</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>La aceleración al imprimir la superficie de los perímetros.</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>Aceleración de superficie de perímetros</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>La aceleración al imprimir el relleno.</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>Aceleración de relleno</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>En las uniones de contorno, ajusta automáticamente la extrusión, la aceleración y la deceleración.</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>Calibrar automáticamente la cama cuando se haya calentado.</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>El ancho horizontal de una línea de relleno</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>El ancho horizontal de una línea de perímetro</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>El ancho horizontal de las líneas superiores/inferiores</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>El multiplicador de ancho de las líneas de la primera capa. Aumentarlo mejora la adhesión a la cama.</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-Perímetros antes del relleno: para bordes exteriores más precisos, se imprime primero el perímetro y luego el relleno.&lt;/p&gt;&lt;p&gt;-Relleno antes de perímetros: para una unión más firme entre perímetro y relleno, se imprime primero el relleno. Con pocos perímetros, el patrón de relleno puede transparentarse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>Orden de impresión</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>Perímetros antes del relleno</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>Relleno antes de perímetros</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>La distancia de retranqueo de la tinta en color respecto a la superficie.
Acercar el punto de tinta al contorno aumenta la saturación. Una distancia adecuada también reduce manchas y decoloración.</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>El grosor de la capa de color impresa en la superficie. Aumentarlo mejora la saturación.</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>Ajustar la cantidad de tinta de color (C).</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>Ajustar la cantidad de tinta de color (M).</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>Ajustar la cantidad de tinta de color (Y).</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>Ajustar la cantidad de tinta de color (K).</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>Ajustar el tamaño de la pared de limpieza de la tinta en color.</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>Dimensiones de la pared de limpieza de la tinta en color. Una pared mayor es más resistente.</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>Tamaño de la pared de limpieza</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>Diámetro de boquilla</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>Tipo de boquilla</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>Configuración boquilla 2</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>Modelo boquilla 2</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>Con la tinta en color activada, el filamento sobrante se raspa automáticamente del extrusor y forma una pared de limpieza.</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>Impresión en color (con pared de limpieza de boquilla)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>Impresión sincronizada</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>Ajustar la calidad del color</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>Calidad del color</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>Impresión más rápida o con ahorro de tinta</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>Adecuado para impresiones generales</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>layers</source>
        <translation>capas</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>Altura de capa %1, se recomiendan %2 capas. (1~%3 capas)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>Altura de capa %1, se recomiendan %2 capas. (0~%3 capas)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>Rectilíneo (impresión rápida pero poca resistencia)
Panal de abeja (resistencia media)
Giroide (alta resistencia)
Celular (alta resistencia)
Concéntrico (para filamento flexible)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>Versión de firmware &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>Versión de firmware &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>Versión de firmware &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>Versión de firmware &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>Versión de firmware &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>Versión de firmware &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>Versión de firmware &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>Versión de firmware &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>Versión de firmware &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>Versión de firmware &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>Versión de firmware &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>Versión de firmware &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>Altura de capa2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>Densidad de relleno2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>Perímetros2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>Velocidad de impresión2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Temperatura2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>Longitud de retracción2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>Velocidad de retracción2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>Tipo de relleno2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>Sitúa las costuras lo más cerca posible de los entrantes del contorno.</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>Distribuye las costuras al azar.</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>Los objetos y la pared de limpieza se solapan. Cambie el tamaño o mueva los objetos.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Guardar como (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Guardando el archivo...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>No se pudo guardar el archivo de impresión en %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Laminando</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>No se pudo vaciar el modelo. Se ha detenido el laminado.</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>Se está escribiendo el firmware de la impresora. El programa se cerrará cuando termine.</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>Se está guardando el archivo. El programa se cerrará cuando termine.</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>El archivo no se ha guardado. El programa sigue abierto.</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>Se está enviando una impresión a la impresora. Espere a que termine de enviarse o cancélela.</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>No se pudo crear el relleno celular. Se ha detenido el laminado.</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-Rectángulo: se usa como balsa un área rectangular según la forma de la primera capa.&lt;/p&gt;&lt;p&gt;-Polígono convexo: se usa como balsa un área de polígono convexo según la forma de la primera capa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>La distancia de retranqueo de la tinta en color respecto a la superficie.
Acercar el punto de tinta al contorno aumenta la saturación. Una distancia adecuada también reduce manchas y decoloración. </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>La velocidad de cebado del filamento después de una retracción</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 capas</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Se imprime una base rectangular bajo el objeto. Útil para formas que se adhieren mal a la cama</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>Ajustar la posición de las costuras en los contornos del modelo.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>Genera aire caliente al imprimir para evitar grietas</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>Ayuda a enfriar al imprimir para evitar atascos del filamento</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>Acelera el enfriamiento y el fraguado al imprimir para evitar que el objeto se descuelgue</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>La temperatura a la que la boquilla 2 imprime la primera capa. Con algunos filamentos, la primera capa debe imprimirse más caliente para que se adhiera bien a la cama.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>COBRE</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acero inoxidable</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>Acero endurecido</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>Acero endurecido alta temp.</translation>
    </message>
</context>
</TS>
