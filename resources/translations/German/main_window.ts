<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>DASHBOARD</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>Objekt klonen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>DRUCKVERLAUF</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>G-Code-Test</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>Vorschautest</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>Bitte wählen Sie eine Fläche, die auf dem Druckbett aufliegen soll</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>Aktuelle Änderung verwerfen und beenden.</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>ÜBERNEHMEN &amp;&amp; BEENDEN</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>Aktuelle Änderung speichern und beenden.</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>Die Ausrichtung des Modells für die beste Festigkeit des 3D-Drucks ändern.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>Aktuelle Einstellung übernehmen und hohlen Boden erzeugen.</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>Die Wandstärke auf 0,4 mm zurücksetzen.</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>Die Wandstärke des Objekts festlegen (von 0,4 mm bis gar nicht ausgehöhlt).</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>Zerlegen</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>Berücksichtigt Eigenschaften und Aufbau eines Modells, um es für effizienteres Drucken und bessere Festigkeit in mehrere Teile zu zerlegen.</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>nach Merkmalen</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>Teilt das Modell für effizienteres Drucken und bessere Festigkeit in mehrere Teile mit gleichem Volumen und gleicher Form.</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>gleichmäßig</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>VERLASSEN</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>ANALYSIEREN</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>Analysemethode</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>Die Spannungsverteilung des gewählten Objekts mit der Querschnittsanalyse anzeigen.</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>Querschnitt</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>Die Spannungsverteilung des gewählten Objekts mit der Finite-Elemente-Methode anzeigen.</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>FEM:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>Druck nach unten</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>Flächendruck</translation>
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
        <translation>Farbe</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-Code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>Einzelne Schicht</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>Außerhalb des Bereichs – bitte Objekt(e) auf dem Druckbett verkleinern oder verschieben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>verkleinern</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   Skalieren</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>Einheit umrechnen</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>Modell automatisch drehen</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>Dreht das Modell so, dass möglichst wenig Stützmaterial nötig ist.</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>Materialsparend</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>Dreht das Modell so, dass möglichst wenige Stützen das Modell berühren.</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>Wählen Sie eine beliebige Fläche des Modells; das Programm dreht das Modell automatisch und verwendet diese Fläche als Unterseite.</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>Flächen-Ablage</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>Schwachstellen in der Modellstruktur erkennen.</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>Festigkeitsanalyse</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>Ein gewähltes Modell aushöhlen und unten eine Ablauföffnung anbringen</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Hohler Boden</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Zerlegung</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Drucker verwalten</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>Die Schwachstellen des Modells farbig anzeigen.</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>Schwachstellen anzeigen</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Stärker</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Schwächer</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>VORBEREITEN</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>Bereit zum Slicen</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>Profile2</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Druckart</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>Erweitert.</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Farbtintenstrahl</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Für diese Datei benötigen Sie eine andere Düse (%1 mm Durchmesser).&lt;/p&gt;&lt;p&gt;Bitte tauschen Sie die Düse und kalibrieren Sie den Drucker vor dem Drucken.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Kundendienst-Hotline:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Kundendienst-Website:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>Stellen Sie sicher, dass das Druckbett eingesetzt ist.</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>Geschätzte Druckzeit</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>Vorbereitet für</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>Geschätzter Filamentverbrauch</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>Geschätzter Verbrauch Filament 2</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>Geschätzter Tintenverbrauch</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*Die geschätzte Tintenmenge berücksichtigt nicht die Tinte, die beim Reinigen und Abwischen des Druckkopfs verbraucht wird. </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Geschätzte Kosten</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>Filament Düse 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>Filament Düse 2</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>Tintenkosten</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>Wenn die Raumtemperatur unter 25 °C/77 °F fällt, empfehlen wir dringend, Klebestift auf das Druckbettband aufzutragen.</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>Automatische Nivellierung ist an – Achtung: Die Druckzeit ist länger als geschätzt.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Verbunden mit</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>Aktueller Filamentverbrauch</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>Aktueller Verbrauch Filament 2</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>Aktueller Tintenverbrauch</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>Modellvorschau</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Dateiversion</translation>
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
        <source>Lightweight</source>
        <translation>Leichtbau</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Hüllen</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>Dynamische Schichthöhe</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Höhe der ersten Schicht</translation>
    </message>
    <message>
        <source>-- SupportType</source>
        <translation>-- Stützstruktur-Typ</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>geradlinig</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Stützdichte</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Stützextruder</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Überhangschwelle</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Stützabstand</translation>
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
        <source>Nozzle Diameter</source>
        <translation>Düsendurchmesser</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>Systemlüfter</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>Düsenlüfter</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Düsentyp</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Kammer</translation>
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
        <source>SurFace Ironing</source>
        <translation>Oberflächenglättung</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Glättgeschwindigkeit</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Glättlinienbreite</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Detailschwelle</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>Düsenreinigungswand</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- Horizontale Position (X-Achse)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- Vertikale Position (Y-Achse)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Brückenerkennung</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Brücken-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Extrusionsverhältnis Hüllenfüllung</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Leerlauf-Temperaturregelung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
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
        <source>Nozzle First Layer Temperature</source>
        <translation>Düsentemperatur erste Schicht</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>Einzugsabstand des Farbtintenstrahls</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>Dicke des Farbtintenstrahls</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>Tintenmenge anpassen (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>Tintenmenge anpassen (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>Tintenmenge anpassen (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>Tintenmenge anpassen (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>Größe der Reinigungswand anpassen</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--Größe der Reinigungswand</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>Überlappung der Füllung in Prozent</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>Überlappung der Füllung</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Hüllendicke normal</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Hüllendicke Oberseite</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Hüllendicke Unterseite</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Brücken-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>Linienbreite Füllung</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>Linienbreite Hülle</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>Linienbreite oben/unten</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>Breitenverhältnis der ersten Schichtlinie</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Geschwindigkeit Hülle normal</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Geschwindigkeit Hülle Oberfläche</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Geschwindigkeit Hülle kleiner Radius (Radius &lt; 6,5 mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Geschwindigkeit Füllung normal</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Geschwindigkeit Füllung Oberseite</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Geschwindigkeit Vollfüllung</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Druckgeschwindigkeit Brücken</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Geschwindigkeit Leerfahrten</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Geschwindigkeit unterste Schicht</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Automatische Geschwindigkeitsanpassung für kleine Teile</translation>
    </message>
    <message>
        <source>--Enable Support Base</source>
        <translation>--Stützbasis aktivieren</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Stützstruktur-Typ</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Stützdichte</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--Stützgeschwindigkeit</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Überhangschwelle</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Stütz-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Stützabstand</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Stützwinkel</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Stützen erweitern</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Stützextruder</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--Kleinteilbereich für Stützen</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Floßtyp</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Floßdichte</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Floßabstand</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Floß-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--Floß erweitern</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--Floßform</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>Vorschubgeschwindigkeit nach Rückzug</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Aktivierungsschwelle (minimale Fahrstrecke)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>Düse nur beim Überfahren gedruckter Objekte anheben</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Düse beim Rückzug anheben</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Zusätzliches Filament nach Fahrt &lt; Rückzug</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Rückzug am Anfang jeder Schicht</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Kein Rückzug innerhalb des aktuellen Umfangs</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Extrusionsverhältnis Hülle</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Extrusionsverhältnis Füllung</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>Extrusionsverhältnis Füllung Oberseite</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>Extrusionsverhältnis Vollfüllung</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Glättgeschwindigkeit</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Glättlinienbreite</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Verstärkung aktivieren</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Verstärkungsart</translation>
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
        <source>Fan Control</source>
        <translation>Lüftersteuerung</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>Kühllüfter</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>Drehzahl Kühllüfter</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>Höhe zum Einschalten des Lüfters</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>Schicht zum Einschalten des Lüfters</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Beim Verfahren ohne Extrusion gedruckte Teile umfahren</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>Horizontaler Einzug</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>Horizontaler Einzug von Löchern</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>Automatische Anpassung an Übergängen</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>Druckbett automatisch kalibrieren</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>Dichte der inneren Füllung, von 0 % bis 100 %.</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>Drucktemperatur von Düse 1</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>Düsentemperatur</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>Die Temperatur, mit der Düse 1 die erste Schicht druckt. Bei manchen Filamenten muss die erste Schicht heißer gedruckt werden, damit sie fest auf dem Druckbett haftet.</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>Düsentemperatur erste Schicht</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>Drucktemperatur von Düse 2</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>Temperatur Düse 2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Die Temperatur, mit der Düse 2 die erste Schicht druckt. Bei manchen Filamenten muss die erste Schicht heißer gedruckt werden, damit sie fest auf dem Druckbett haftet.</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>Temperatur Düse 2 erste Schicht</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>Heiztemperatur des Druckbetts</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>Betttemperatur für jede Schicht.</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Heizbett-Temperatur</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>Die anfängliche Druckbetttemperatur ändern, damit das Modell besser haftet und sich weniger verzieht.</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>Die Druckbetttemperatur der ersten Schicht ändern, damit das Modell besser haftet und sich weniger verzieht.</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Druckbetttemperatur erste Schicht</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>Die Druckbetttemperatur ab der angegebenen Schicht ändern.</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>Leichtbau 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>Leichtbau 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>Fest und stabil, die Festigkeit reicht für die meisten Modelle. Große, runde Modelle (im hohlen Leichtbaumodus) sparen Material und Zeit.</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>Leichtbau aktivieren</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>Die Fülldichte im Inneren des Objekts. Je höher die Fülldichte, desto stabiler das Objekt, aber auch Filamentverbrauch und Druckzeit steigen.</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>Die Form der Füllstruktur. Geradlinig druckt schneller, ist aber weniger stabil. Wabe und Spirale drucken langsamer, sind aber stabiler. Konzentrische Kreise sind weniger stabil, zeigen bei transparentem Material aber keine Fülllinien an den Seiten.</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Legt abhängig vom Düsendurchmesser das Überlappungsverhältnis zwischen Füllung und Außenhülle fest, damit beide fest verbunden sind und weniger Löcher entstehen.</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Legt abhängig vom Düsendurchmesser die Überlappung (in mm) zwischen Füllung und Außenhülle fest, damit beide fest verbunden sind und weniger Löcher entstehen.</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>Die Schichthöhe wird abhängig vom Winkel zwischen den Schichten angepasst. Je größer der Winkel, desto kleiner die Schichthöhe und desto mehr Schichten.</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>Die Höhe jeder Druckschicht. Je höher die Schicht, desto schneller der Druck und desto geringer die Feinheit.</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>Die Druckhöhe der ersten Schicht. Meist höher als die übrigen Schichten, damit das Objekt besser auf dem Druckbett haftet.</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>Die Dicke der Außenhülle in horizontaler Richtung. Je dicker die Hülle, desto stabiler das Objekt, aber auch Filamentverbrauch und Druckzeit steigen.</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 Schichten</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>Die obere Dicke der Außenhülle in vertikaler Richtung. Ist die Füllung zu dünn oder fehlt sie, verhindert eine dickere Oberseite, dass das Objekt oben einfällt.</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>Die untere Dicke der Außenhülle in vertikaler Richtung</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 Schichten</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>Die Gesamtgeschwindigkeit beim Drucken. Im Allgemeinen gilt: je langsamer, desto besser die Druckqualität.</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>Die Länge des Filamentrückzugs. Eine passende Rückzugslänge vermeidet Fadenbildung.</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>Die Geschwindigkeit für Rückzüge.</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>Die Druckgeschwindigkeit der Außenhülle. Eine höhere Geschwindigkeit druckt schneller, kann aber die Qualität mindern.</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>Die Druckgeschwindigkeit der äußersten Linie der Hülle. Damit lässt sich das Aussehen der Hülle feinabstimmen.</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>Die Druckgeschwindigkeit der Hülle bei Radien unter 6,5 mm. Meist langsamer als bei der übrigen Hülle; kleine Teile haben so mehr Zeit zum Abkühlen und verformen sich weniger.</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>Die Druckgeschwindigkeit der Füllung im Objekt</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>Die Druckgeschwindigkeit der obersten Schicht des Objekts</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>Die Druckgeschwindigkeit der Füllung in den oberen und unteren Schichten.</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>Die Druckgeschwindigkeit von Brücken; je nach Filament anpassen, damit Brücken nicht durchhängen.</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>Die Fahrgeschwindigkeit der Düse ohne Extrusion. Zu schnell kann den Drucker zum Schwingen bringen, zu langsam führt zu Fadenbildung.</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>Die Druckgeschwindigkeit der ersten Schicht, meist langsamer als normal, damit das Objekt besser auf dem Druckbett haftet.</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>Die Rückzugsgeschwindigkeit des Filaments; je nach Filament anpassen, um Fadenbildung zu vermeiden.</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>Die Geschwindigkeit, mit der das Filament nach einem Rückzug wieder vorgeschoben wird</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>Beim Druck der Deckschicht fährt die Düse auf gleicher Höhe mit heißer Düse über die Oberfläche, um sie besser zu glätten.</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Oberflächenglättung aktivieren</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>Die Fahrgeschwindigkeit der Düse beim Glätten</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>Glättgeschwindigkeit</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>Der Linienabstand beim Glätten. Je kleiner der Wert, desto dichter fährt die Düse; je größer, desto weiter die Bahnen.</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>Glättlinienbreite</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>Je niedriger die Detailschwelle, desto feiner der Druck; feiner als das Originalbild wird er jedoch nicht.</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>Eine Wand drucken, um überschüssiges Material vor dem Düsenwechsel abzustreifen.</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>Den Winkel der Reinigungswand festlegen.</translation>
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
        <translation>Die X-Position der Reinigungswand festlegen</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>Horizontale Position (X-Achse)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>Die Y-Position der Reinigungswand festlegen</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>Vertikale Position (Y-Achse)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>Die Größe der Reinigungswand in X festlegen</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>Wandbreite</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>Die Größe der Reinigungswand in Y festlegen</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>Wandtiefe</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>Reinigungswand Düse 1</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>Reinigungswand Düse 2</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>Schaltet die Überhang- und Brückenerkennung ein, damit Brücken weniger einfallen. Eine Brücke hängt in der Mitte frei und hat nur an Anfang und Ende einen Druckweg auf stützendem Material.</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>Das Extrusionsverhältnis beim Drucken von Brücken. Je nach Temperatur und Filament anpassen, damit Brücken weniger einfallen.</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>Brücken-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>Bei zwei Extrudern hält die Leerlauf-Temperaturregelung die nicht benutzte Düse vorgeheizt. Für größere Objekte empfohlen.</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>Stützextruder</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>Zusätzliche Stützen drucken, die überhängende Teile des Objekts tragen. Die Stützen dienen nur dem Druck und werden danach entfernt.</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>Stützen aktivieren</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>Die Dichte der untersten Schicht auf 100 % setzen, um die Stützen zu verstärken.</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>Stützbasis aktivieren</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>Die Form der Stützstruktur. Geradlinig ist üblich und leicht zu entfernen, Konturparallel eignet sich für große überhängende Flächen, Wabe ist stabil und reißt beim Entfernen nicht so leicht.</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>Die Dichte der Stützbahnen. Eine höhere Dichte macht die Stützen stabiler, aber schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>Stützdichte</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>Kleinteilbereich für Stützen</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>Die Druckgeschwindigkeit der Stützstruktur. Eine niedrigere Geschwindigkeit wird empfohlen, damit sie gut am Modell haftet.</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>Stützgeschwindigkeit</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>Der Winkel, ab dem Stützen erzeugt werden. Übersteigt der Winkel zwischen überhängender Fläche und Z-Achse den eingestellten Wert, wird die Fläche gestützt. Bei 0 werden alle überhängenden Flächen gestützt, bei 90 gar keine.</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>Überhangschwelle</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>Das Extrusionsverhältnis der Stützen festlegen</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>Stütz-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>Der horizontale Abstand zwischen Stütze und Objekt. Ein größerer Abstand erleichtert das Entfernen, ein kleinerer verhindert eher das Einfallen.</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>Stützabstand</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>Den Druckwinkel der Stützen festlegen</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>Stützwinkel</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>Die Stützen werden horizontal vergrößert, damit Objekte, die nur auf Stützen ruhen, nicht so leicht herunterfallen.</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>Stützen erweitern</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>Kleinteilbereich für Stützen festlegen. Ist die Objektfläche kleiner oder gleich diesem Bereich, behandeln die Stützen das Objekt als Kleinteil.</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>Kleinteilbereich für Stützen</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Unter dem Objekt wird eine Basis gedruckt. Geeignet für Formen, die schlecht auf dem Druckbett haften</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Floß aktivieren</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>Die Form der Basisstruktur. Eine geradlinige Basis ist stabiler, eine Gitterbasis lässt sich leichter von Objekt und Druckbett lösen.</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>Eine höhere Dichte verbessert die Haftung des Floßes</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Floßdichte</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>Der vertikale Abstand zwischen Basis und Objekt. Je kleiner, desto fester die Verbindung; je größer, desto leichter lässt sich die Basis lösen.</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>Floßabstand</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>Das Extrusionsverhältnis des Floßes festlegen</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>Floß-Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>Das Floß horizontal verbreitern, damit auch kurze Seiten des Objekts besser haften.</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>Floß erweitern</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>Die Form des Floßes</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>Einen Rand um die Unterseite des Objekts drucken, der am Druckbett haftet.</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Rand aktivieren</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>Die Randbreite (wie weit sich die unterste Schicht nach außen erstreckt). Je breiter, desto fester haftet das Objekt am Druckbett.</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>Randbreite</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Der Rückzug beginnt erst, wenn die Fahrstrecke lang genug ist. Eine höhere Schwelle verhindert, dass der Vorschubmotor das Filament durch zu viele Rückzüge abnutzt, kann aber Fäden verursachen.</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>Beim Druck jeder Schicht hebt sich die Düse automatisch über gedruckte Objekte, um sie nicht zu treffen und die Qualität zu schonen.</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>Düse nur beim Überfahren
gedruckter Objekte anheben</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Erzwingt bei jeder Z-Bewegung einen Rückzug.</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>Die Düse beim Rückzug anheben. Das kann Fadenbildung verringern.</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>Nach dem Rückzug wird das Filament wieder vorgeschoben und etwas mehr hinzugefügt. Reicht das Filament am Anfang eines Druckwegs nicht, wird die Nachschubmenge erhöht.</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>Zu Beginn jeder Schicht wird das Filament zurückgezogen, was Tropfenbildung beim Schichtwechsel mindert.</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Bewegungen innerhalb derselben Kontur erfolgen ohne Rückzug, damit der Vorschubmotor das Filament nicht abnutzt. Es können jedoch Fäden entstehen.</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>Nach dem Druck der Außenhülle jeder Schicht keinen Rückzug ausführen.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>Die Filamentmenge der Außenhülle anpassen. Verformt sich die Hülle durch Überextrusion, die Menge verringern; zeigen sich feine Risse, die Menge erhöhen.</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>Die Extrusionsmenge für dünne Hüllenfüllungen anpassen. Eine Füllung mit nur einer Bahnbreite gilt als dünne Hüllenfüllung.</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>Die Filamentmenge der Füllung anpassen. Weniger Füllung spart Filament und verhindert kleine Wülste am Übergang zur Hülle; zu wenig macht das Objekt jedoch instabil oder lässt die Oberseite eher einfallen.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>Die Filamentmenge für die oberste Schicht des Objekts anpassen.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>Die Filamentmenge für die oberen und unteren Schichten des Objekts anpassen.</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 Schichten</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>Verstärkungsschichten mit Düse 2 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>Lüfter ein-/ausschalten.
Verbessert die Druckqualität durch Kühlen oder Heizen.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>Erzeugt beim Drucken Warmluft, damit das Objekt nicht reißt oder sich verzieht</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>Beschleunigt beim Drucken Abkühlen und Formen, damit das Objekt nicht durchhängt</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>Heizlüfter</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>Düsen-Heizlüfter</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>Erzeugt beim Drucken Warmluft, damit das Objekt nicht reißt</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>Düsen-Kühllüfter</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>Die Drehzahl der Kühllüfter.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>Den Kühllüfter einschalten, wenn der Druck die angegebene Höhe erreicht.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>Den Kühllüfter einschalten, wenn der Druck die angegebene Schicht erreicht.</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>Beim Verfahren weicht die Düse gedruckten Teilen gleicher Höhe aus. So wird eine Verformung beim Überfahren vermieden, die Druckzeit verlängert sich jedoch durch den Umweg.</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>Den Einzug jeder inneren Schichtform festlegen</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>Den Ausgleich jeder Schichtform des Objekts festlegen. Ein positiver Wert vergrößert die Fläche der Form, ein negativer verkleinert sie.</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>Den Ausgleich jeder Objektschicht festlegen. Ein positiver Wert vergrößert die Fläche des Lochs, ein negativer verkleinert sie.</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>Einschalten, um schneller zu drucken.</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>Die Beschleunigung beim Drucken der Hüllen.</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>Hüllenbeschleunigung</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>Die Beschleunigung beim Drucken der Hüllenoberfläche.</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>Beschleunigung Hüllenoberfläche</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>Die Beschleunigung beim Drucken der Füllung.</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>Füllbeschleunigung</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>An Konturübergängen Extrusionsmenge, Beschleunigung und Verzögerung automatisch anpassen.</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>Das Druckbett nach dem Aufheizen automatisch kalibrieren.</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>Die horizontale Breite einer Fülllinie</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>Die horizontale Breite einer Hüllenlinie</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>Die horizontale Breite der Linien oben/unten</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>Der Breitenfaktor der Linien der ersten Schicht. Ein höherer Faktor verbessert die Haftung auf dem Druckbett.</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-Hüllen vor Füllung: Für genauere Außenkanten wird zuerst die Hülle und dann die Füllung gedruckt.&lt;/p&gt;&lt;p&gt;-Füllung vor Hüllen: Für eine festere Verbindung zwischen Hülle und Füllung wird zuerst die Füllung gedruckt. Bei Objekten mit wenigen Hüllen kann das Füllmuster jedoch durchscheinen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>Der Einzugsabstand des Farbtintenstrahls zur Objektoberfläche.
Ein kürzerer Abstand zwischen Tintenpunkt und Objektkontur erhöht die Farbsättigung. Ein passender Abstand verringert außerdem Farbverschmutzung und Verblassen.</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>Die Dicke der auf die Oberfläche gedruckten Farbschicht. Eine größere Dicke erhöht die Farbsättigung.</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>Die Tintenmenge der Farbe (C) anpassen.</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>Die Tintenmenge der Farbe (M) anpassen.</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>Die Tintenmenge der Farbe (Y) anpassen.</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>Die Tintenmenge der Farbe (K) anpassen.</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>Die Größe der Reinigungswand für den Farbtintenstrahl anpassen.</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>Abmessungen der Reinigungswand für den Farbtintenstrahl. Eine größere Wand ist stabiler.</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>Größe der Reinigungswand</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>Düsendurchmesser</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>Düsentyp</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>Konfiguration Düse 2</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>Modell Düse 2</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>Bei eingeschaltetem Farbtintenstrahl wird überschüssiges Filament automatisch vom Extruder abgestreift und bildet eine Reinigungswand.</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>Farbdruck (mit Düsenreinigungswand)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>Synchrondruck</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>Farbqualität anpassen</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>Farbqualität</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>Schneller oder tintensparend drucken</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>Für allgemeine Druckzwecke geeignet</translation>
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
        <source>layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>Schichthöhe %1, empfohlen %2 Schichten. (1~%3 Schichten)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>Schichthöhe %1, empfohlen %2 Schichten. (0~%3 Schichten)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>Geradlinig (kurze Druckzeit, aber geringe Festigkeit)
Wabe (mittlere Festigkeit)
Gyroid (hohe Festigkeit)
Zellular (hohe Festigkeit)
Konzentrisch (für flexibles Filament geeignet)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>Firmware-Version &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>Firmware-Version &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>Firmware-Version &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>Firmware-Version &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>Firmware-Version &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>Firmware-Version &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>Firmware-Version &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>Firmware-Version &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>Firmware-Version &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>Firmware-Version &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>Firmware-Version &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>Firmware-Version &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>Schichthöhe2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>Fülldichte2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>Hüllen2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>Druckgeschwindigkeit2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Temperatur2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>Rückzugslänge2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>Rückzugsgeschwindigkeit2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>Füllmuster2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>Legt die Nähte möglichst nah an Vertiefungen der Kontur.</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>Verteilt die Nähte zufällig.</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>Objekt(e) und Reinigungswand überlappen. Bitte Objekt(e) verkleinern oder verschieben.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Speichern unter (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Datei wird gerade gespeichert...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Die Druckdatei konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicen</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>Das Modell konnte nicht ausgehöhlt werden. Das Slicen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>Die Firmware des Druckers wird gerade geschrieben. Das Programm wird geschlossen, sobald dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>Die Datei wird gerade gespeichert. Das Programm wird geschlossen, sobald dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>Die Datei wurde nicht gespeichert. Das Programm bleibt geöffnet.</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>Ein Druck wird gerade an den Drucker gesendet. Warten Sie, bis er gesendet ist, oder brechen Sie ihn ab.</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>Die Zellfüllung konnte nicht erzeugt werden. Das Slicen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-Rechteck: Eine rechteckige Fläche nach der Form der ersten Objektschicht wird als Floß verwendet.&lt;/p&gt;&lt;p&gt;-Konvexes Polygon: Eine konvexe Polygonfläche nach der Form der ersten Objektschicht wird als Floß verwendet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>Der Einzugsabstand des Farbtintenstrahls zur Objektoberfläche.
Ein kürzerer Abstand zwischen Tintenpunkt und Objektkontur erhöht die Farbsättigung. Ein passender Abstand verringert außerdem Farbverschmutzung und Verblassen. </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>Die Geschwindigkeit, mit der das Filament nach einem Rückzug wieder vorgeschoben wird</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 Schichten</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Unter dem Objekt wird eine rechteckige Basis gedruckt. Geeignet für Formen, die schlecht auf dem Druckbett haften</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>Die Lage der Nähte auf den Modellkonturen festlegen.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>Erzeugt beim Drucken Warmluft, damit das Objekt nicht reißt</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>Unterstützt beim Drucken die Kühlung, damit das Filament nicht staut</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>Beschleunigt beim Drucken Abkühlen und Formen, damit das Objekt nicht durchhängt</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>Die Temperatur, mit der Düse 2 die erste Schicht druckt. Bei manchen Filamenten muss die erste Schicht heißer gedruckt werden, damit sie fest auf dem Druckbett haftet.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>KUPFER</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Edelstahl</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>Gehärteter Stahl</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>Gehärteter Stahl Hochtemp.</translation>
    </message>
</context>
</TS>
