<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Densità riempimento</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Tipo di riempimento</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Gusci</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altezza strato</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Altezza primo strato</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocità di stampa</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>Lunghezza di retrazione</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Velocità di retrazione</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Soglia di dettaglio</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Rilevamento ponti</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Rapporto di estrusione ponti</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--Tipo di supporto</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Densità supporti</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Estrusore supporti</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Soglia di sbalzo</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Distanza supporti</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Estendi supporti</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- Tipo di raft</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Distanza raft</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--Larghezza brim</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Spessore guscio normale</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Spessore guscio superficie superiore</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Spessore guscio superficie inferiore</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evita di attraversare le parti stampate senza estrudere</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Controllo temperatura a riposo</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Gusci interni (rientri)</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Velocità normale gusci</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Velocità superficie gusci</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>Velocità gusci a raggio ridotto (raggio &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocità normale riempimento</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Velocità superficie superiore del riempimento</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Velocità riempimento pieno</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Velocità di stampa ponti</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Velocità degli spostamenti senza stampa</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Velocità strato inferiore</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Regolazione automatica della velocità per parti piccole</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- Rapporto di estrusione dei supporti</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- Angolo dei supporti</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- Densità del raft</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- Rapporto di estrusione del raft</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Soglia di attivazione (spostamento minimo)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Sollevamento ugello alla retrazione</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Filamento extra dopo lo spostamento &lt; retrazione</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Retrai all'inizio di ogni strato</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Disattiva retrazione nel perimetro corrente</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Rapporto di estrusione gusci</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Rapporto di estrusione riempimento gusci</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Rapporto di estrusione riempimento</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Attiva stiratura della superficie</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Larghezza linea di stiratura</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Velocità di stiratura</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Attiva rinforzo</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Tipo di rinforzo</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>Strati normali con l&apos;ugello 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Strati di rinforzo con l&apos;ugello 2</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>Preferenza angolo della giunzione</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>Tempo stimato</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Tipo di stampante</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diametro ugello</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Temperatura del piano</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Temperatura del piano del primo strato</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Cambia temperatura del piano da</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura ugello</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>Temperatura dell&apos;ugello del primo strato</translation>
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
        <translation>rettilineo</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>Estrusore 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>CRONOLOGIA DI STAMPA</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>Impostazioni di slicing</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APPLICA ALLA PROSSIMA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>Anteprima del modello</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retrazione</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Rapporto di estrusione</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Stiratura superficie</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Rinforzo</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>APPLICAZIONE IN CORSO</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>APPLICATO</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>Ugello1: </translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>Ugello2: </translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>strati</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Strato</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>Spessa</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Basso</translation>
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
        <translation>Pieno</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Bassa</translation>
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
        <translation>Veloce</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Rettilineo</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Nido d'ape</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>Giroide</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentrico</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Alleggerito</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Estrusore</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>Segui il contorno</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>Occultamento intelligente</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
</context>
</TS>
