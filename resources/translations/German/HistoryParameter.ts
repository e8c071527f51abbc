<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Fülldichte</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Schichthöhe</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Höhe der ersten Schicht</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>Rückzugslänge</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Rückzugsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Detailschwelle</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Brückenerkennung</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Brücken-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kammer</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--Stützentyp</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Stützendichte</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Stützen-Extruder</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Überhangschwelle</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Stützenabstand</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Stützen erweitern</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Floß</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- Floßtyp</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Floßabstand</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--Randbreite</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Wandstärke normal</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Wandstärke Oberseite</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Wandstärke Unterseite</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Gedruckte Teile bei Leerfahrten nicht überqueren</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Leerlauf-Temperaturregelung</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Innenwände (Einzüge)</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Wandgeschwindigkeit normal</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Wandgeschwindigkeit Oberfläche</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>Geschwindigkeit Wand kleiner Radius (Radius &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Füllgeschwindigkeit normal</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Geschwindigkeit Füllung Oberseite</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Geschwindigkeit Vollfüllung</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Brückendruckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Geschwindigkeit der Leerfahrten</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Geschwindigkeit der untersten Schicht</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Automatische Geschwindigkeitsanpassung für kleine Teile</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- Stützen-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- Stützenwinkel</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- Floßdichte</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- Floß-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Auslöseschwelle (minimale Fahrstrecke)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Düsenanhebung beim Rückzug</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Zusätzliches Filament nach Leerfahrt &lt; Rückzug</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Rückzug zu Beginn jeder Schicht</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Kein Rückzug innerhalb des aktuellen Umfangs</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Extrusionsverhältnis Wand</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Extrusionsverhältnis Wandfüllung</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Extrusionsverhältnis Füllung</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Oberflächenglättung aktivieren</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Glättungslinienbreite</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Glättungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Verstärkung aktivieren</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Verstärkungstyp</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>Normale Schichten mit Düse 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Verstärkungsschichten mit Düse 2</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>Bevorzugte Nahtecke</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>Geschätzte Zeit</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Druckertyp</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Düsendurchmesser</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Betttemperatur</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Betttemperatur der ersten Schicht</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Betttemperatur ändern ab</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Düsentemperatur</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>Düsentemperatur der ersten Schicht</translation>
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
        <translation>geradlinig</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>Extruder 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>DRUCKVERLAUF</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>Slice-Einstellungen</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>FÜR NÄCHSTEN DRUCK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>Modellvorschau</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Oberflächenglättung</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>WIRD ANGEWENDET</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>ANGEWENDET</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>Düse1: </translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>Düse2: </translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Hohl</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Geradlinig</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Wabe</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>Gyroid</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Konzentrisch</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Zellular</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Leichtbau</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>Kontur folgen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>Intelligent verbergen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
</context>
</TS>
