<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RatingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Document your print by dragging an image here</source>
        <translation>Documenta la stampa trascinando qui un'immagine</translation>
    </message>
    <message>
        <source>Was your last print successful?</source>
        <translation>La tua ultima stampa è riuscita?</translation>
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
        <source>Rate your last print</source>
        <translation>Valuta la tua stampa</translation>
    </message>
    <message>
        <source>Leave a note...</source>
        <translation>Lascia una nota...</translation>
    </message>
    <message>
        <source>How did you feel about your last print?</source>
        <translation>Come ti è sembrata la tua ultima stampa?</translation>
    </message>
    <message>
        <source>Upload Model Snapshot</source>
        <translation>Carica foto del modello</translation>
    </message>
    <message>
        <source>Select from computer</source>
        <translation>Seleziona dal computer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Lascia un commento</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Why Was it not successful?</source>
        <translation>Perché non è riuscita?</translation>
    </message>
    <message>
        <source>leave a comment here</source>
        <translation>lascia un commento qui</translation>
    </message>
    <message>
        <source>Print Setting</source>
        <translation>Impostazioni di stampa</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Versione file</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Tipo di stampante</translation>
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
        <source>Supports</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>-- Support Type</source>
        <translation>-- Tipo di supporto</translation>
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
        <source>-- Raft Type</source>
        <translation>-- Tipo di raft</translation>
    </message>
    <message>
        <source>-- Raft Gap</source>
        <translation>-- Distanza del raft</translation>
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
        <source>Nozzle Diameter</source>
        <translation>Diametro ugello</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo di ugello</translation>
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
        <source>SurFace Ironing</source>
        <translation>Stiratura superficie</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Velocità di stiratura</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Larghezza linea di stiratura</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Temperatura piano al primo strato</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Temperatura piano riscaldato</translation>
    </message>
    <message>
        <source>Change Bed Temperature At Specific Layer</source>
        <translation>Cambia temp. del piano</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura ugello</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>Temperatura ugello al primo strato</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Velocità riempimento superiore</translation>
    </message>
    <message>
        <source>Bottom Surface</source>
        <translation>Superficie inferiore</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Soglia di dettaglio</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evita di attraversare le parti stampate senza estrudere</translation>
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
        <source>Idle Temperature Control</source>
        <translation>Controllo temperatura a riposo</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Perimetri interni (rientri)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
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
        <translation>Velocità perimetro raggio piccolo (raggio &lt; 6,5 mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocità normale riempimento</translation>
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
        <source>--SupportsExtruder</source>
        <translation>--Estrusore supporti</translation>
    </message>
    <message>
        <source>--Raft Type</source>
        <translation>--Tipo di raft</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>Rettilineo</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Densità del raft</translation>
    </message>
    <message>
        <source>--Raft Gap</source>
        <translation>--Distanza del raft</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Rapporto di estrusione raft</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Densità supporti</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Soglia di sbalzo</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Rapporto di estrusione supporti</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Distanza supporti</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Angolo dei supporti</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Estendi supporti</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retrazione</translation>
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
        <source>Extrusion Ratio</source>
        <translation>Rapporto di estrusione</translation>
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
        <source>Surface Ironing</source>
        <translation>Stiratura superficie</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Velocità di stiratura</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Larghezza linea di stiratura</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Rinforzo</translation>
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
        <translation>Strati normali con ugello 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Strati di rinforzo con ugello 2</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APPLICA ALLA PROSSIMA STAMPA</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>CRONOLOGIA STAMPE</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Stampato il </translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleziona un'immagine</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Impossibile caricare %1: %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <source>Follow Contour</source>
        <translation>Segui il contorno</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Estrusore</translation>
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
        <source>Shell Only</source>
        <translation>Solo perimetro</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Solo riempimento</translation>
    </message>
</context>
</TS>
