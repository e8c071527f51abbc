<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>STAMPA</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>DASHBOARD</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>Clona oggetto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>CRONOLOGIA DI STAMPA</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>Test G-code</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>Test anteprima</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>Selezionare una faccia da appoggiare sul piano di stampa</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>Annulla la modifica corrente ed esci.</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>APPLICA &amp;&amp; ESCI</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>Salva la modifica corrente ed esci.</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>Ottimizza</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>Cambia l'orientamento del modello per la massima resistenza dell'oggetto stampato.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>Applica l'impostazione corrente e svuota la base.</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>Ripristina lo spessore della parete a 0,4 mm.</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>Imposta lo spessore della parete dell'oggetto (da 0,4 mm a nessuno svuotamento).</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>Scomponi</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>Considera le caratteristiche e la struttura del modello per dividerlo in più parti, per una stampa più efficiente e una maggiore resistenza.</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>per caratteristiche</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>Divide il modello in più pezzi di volume e forma uniformi, per una stampa più efficiente e una maggiore resistenza.</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>uniformemente</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>ANALIZZA</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>Metodo di analisi</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>Mostra la distribuzione delle sollecitazioni dell'oggetto selezionato con l'analisi per sezioni.</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>Per sezioni</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>Mostra la distribuzione delle sollecitazioni dell'oggetto selezionato con il metodo degli elementi finiti.</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>FEM:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>Pressione verso il basso</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>Pressione superficiale</translation>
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
        <translation>Colore</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>Strato singolo</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>Fuori dai limiti - ridimensionare o spostare gli oggetti sul piano di stampa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>Asse X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Asse Z</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>Appoggia</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>riduci</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   Scala</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>Converti unità</translation>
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
        <translation>Adatta</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>Rotazione automatica del modello</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>Ruota il modello per ridurre al minimo il materiale di supporto.</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>Risparmio di materiale</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>Ruota il modello per ridurre al minimo i supporti a contatto con il modello.</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta qualità</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>Selezionare una superficie del modello: il programma ruota automaticamente il modello e usa quella superficie come base.</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>Appoggio su faccia</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>Rileva i punti deboli nella struttura del modello.</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>Analisi di resistenza</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>Svuota il modello selezionato e apre un foro di scarico sul fondo</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base cava</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Scomposizione</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Gestisci stampanti</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>Mostra a colori i punti deboli del modello.</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>Mostra punti deboli</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Più forte</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Più debole</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>PREPARA</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>Pronto per lo slicing</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Impostazioni ugello</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Seleziona stampante</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>Profili2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Tipo di stampa</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>Avanzate.</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Getto d'inchiostro a colori</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Rinforzo</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Per stampare questo file serve un altro ugello (diametro %1 mm).&lt;/p&gt;&lt;p&gt;Sostituire l'ugello e calibrare la stampante prima di stampare.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Assistenza clienti telefonica:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Sito dell'assistenza clienti:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>Verificare che il piano di stampa sia installato.</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>Tempo di stampa stimato</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>Preparato per</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>Consumo di filamento stimato</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>Consumo stimato del filamento 2</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>Consumo di inchiostro stimato</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*La quantità di inchiostro stimata non include l'inchiostro usato per pulire la testina a getto d'inchiostro. </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Costo stimato</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>Filamento ugello 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>Filamento ugello 2</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>Costo inchiostro</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>Se la temperatura ambiente scende sotto 25 °C/77 °F, si consiglia vivamente di applicare colla stick sul nastro del piano.</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>Livellamento automatico attivo - Attenzione: il tempo di stampa sarà più lungo di quello stimato.</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>INFORMAZIONI SULL'OGGETTO</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Connesso a</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>Consumo di filamento attuale</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>Consumo attuale del filamento 2</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>Consumo di inchiostro attuale</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>INDIETRO</translation>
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
        <source>Model Preview</source>
        <translation>Anteprima del modello</translation>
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
        <source>Printer Type</source>
        <translation>Tipo di stampante</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <translation>Alleggerito</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Densità di riempimento</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Tipo di riempimento</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>Nido d'ape</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Perimetri</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>Altezza strato dinamica</translation>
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
        <source>-- SupportType</source>
        <translation>-- Tipo di supporto</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>rettilineo</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Densità dei supporti</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Estrusore dei supporti</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Soglia di sbalzo</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Distanza dei supporti</translation>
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
        <source>System Fan</source>
        <translation>Ventola di sistema</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>Ventola laterale ugello</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo di ugello</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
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
        <translation>Stiratura della superficie</translation>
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
        <source>Detail Threshold</source>
        <translation>Soglia di dettaglio</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>Parete di pulizia ugello</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- Posizione orizzontale (asse X)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- Posizione verticale (asse Y)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Rilevamento ponti</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Rapporto di estrusione ponti</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Rapporto di estrusione riempimento perimetri</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Controllo temperatura a riposo</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Temperatura piano</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Temperatura piano del primo strato</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Cambia temperatura piano da</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura ugello</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>Temperatura ugello primo strato</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>Rientro del getto d'inchiostro a colori</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>Spessore del getto d'inchiostro a colori</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>Regola quantità inchiostro (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>Regola quantità inchiostro (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>Regola quantità inchiostro (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>Regola quantità inchiostro (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>Ridimensiona parete di pulizia</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--Dimensione parete di pulizia</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>Percentuale di sovrapposizione riempimento</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>Sovrapposizione riempimento</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Spessore perimetro normale</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Spessore perimetro superiore</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Spessore perimetro inferiore</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Rapporto di estrusione ponti</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>Larghezza linea riempimento</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>Larghezza linea perimetro</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>Larghezza linea superiore/inferiore</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>Rapporto di larghezza linea del primo strato</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Velocità perimetro normale</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Velocità perimetro superficie</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Velocità perimetro raggio piccolo (raggio &lt; 6,5 mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocità riempimento normale</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Velocità riempimento superiore</translation>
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
        <translation>Velocità spostamenti a vuoto</translation>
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
        <source>--Enable Support Base</source>
        <translation>--Attiva base dei supporti</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Tipo di supporto</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Densità dei supporti</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--Velocità dei supporti</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Soglia di sbalzo</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Rapporto di estrusione supporti</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Distanza dei supporti</translation>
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
        <source>--SupportsExtruder</source>
        <translation>--Estrusore dei supporti</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--Area parti piccole per supporti</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Tipo di raft</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Densità del raft</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Distanza del raft</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Rapporto di estrusione raft</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--Estendi raft</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--Forma del raft</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>Velocità di innesco dopo retrazione</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Soglia di attivazione (spostamento minimo)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>Solleva ugello solo passando sopra oggetti stampati</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Solleva ugello durante la retrazione</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Filamento extra dopo spostamento &lt; retrazione</translation>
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
        <translation>Rapporto di estrusione perimetro</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Rapporto di estrusione riempimento</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>Rapporto di estrusione riempimento superiore</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>Rapporto di estrusione riempimento pieno</translation>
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
        <source>Fan Control</source>
        <translation>Controllo ventole</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>Ventola di raffreddamento</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>Velocità ventola di raffreddamento</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>Altezza di accensione ventola</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>Strato di accensione ventola</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evita le parti stampate negli spostamenti senza estrusione</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>Posizione della cucitura</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>Rientro orizzontale</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>Rientro orizzontale dei fori</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>Regolazione automatica alle giunzioni</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>Calibrazione automatica del piano</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>Densità del riempimento interno, da 0% a 100%.</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>Temperatura di stampa dell'ugello 1</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>Temperatura ugello</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>La temperatura con cui l'ugello 1 stampa il primo strato. Con alcuni filamenti il primo strato va stampato più caldo per aderire bene al piano.</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>Temperatura ugello primo strato</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>Temperatura di stampa dell'ugello 2</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>Temperatura ugello 2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>La temperatura con cui l'ugello 2 stampa il primo strato. Con alcuni filamenti il primo strato va stampato più caldo per aderire bene al piano.</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>Temperatura ugello 2 primo strato</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>Temperatura di riscaldamento del piano</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>Temperatura del piano per ogni strato.</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Temperatura piano riscaldato</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>Cambia la temperatura iniziale del piano per migliorare l'adesione del modello e ridurre le deformazioni.</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>Cambia la temperatura del piano per il primo strato per migliorare l'adesione del modello e ridurre le deformazioni.</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Temperatura piano primo strato</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>Cambia la temperatura del piano a partire dallo strato indicato.</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>alleggerito 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>alleggerito 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>Solido e stabile, con resistenza adatta alla maggior parte dei modelli. I modelli grandi e arrotondati (in modalità cava e alleggerita) fanno risparmiare materiale e tempo.</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>Attiva alleggerimento</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>La densità di riempimento all'interno dell'oggetto. Più è alta, più l'oggetto è resistente, ma aumentano anche consumo di filamento e tempo di stampa.</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>Il motivo della struttura di riempimento. Il rettilineo è più veloce ma meno resistente. Nido d'ape e spirale sono più lenti ma più resistenti. I cerchi concentrici sono meno resistenti, ma con materiali trasparenti le linee di riempimento non si vedono sui lati.</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Imposta in base al diametro dell'ugello il rapporto di sovrapposizione tra riempimento e perimetro esterno, così da unirli saldamente e ridurre i fori.</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Imposta in base al diametro dell'ugello la sovrapposizione (in mm) tra riempimento e perimetro esterno, così da unirli saldamente e ridurre i fori.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Spesso</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>Calcola l'altezza dello strato in base all'angolo tra gli strati. Più grande è l'angolo, più basso è lo strato e maggiore il numero di strati.</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>L'altezza di ogni strato. Più è alta, più la stampa è veloce e meno è fine.</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>L'altezza di stampa del primo strato. Di solito è maggiore delle altre per far aderire meglio l'oggetto al piano.</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>Lo spessore orizzontale del perimetro esterno. Più è spesso, più l'oggetto è resistente, ma aumentano anche consumo di filamento e tempo di stampa.</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 strati</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>Lo spessore superiore del perimetro in verticale. Se il riempimento è scarso o assente, una parte superiore più spessa evita che ceda.</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>Lo spessore inferiore del perimetro in verticale</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 strati</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>La velocità complessiva di stampa. In genere, più è bassa, migliore è la qualità.</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>La lunghezza di retrazione del filamento. Una lunghezza adatta evita i fili.</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>La velocità delle retrazioni.</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>La velocità di stampa del perimetro esterno. Aumentarla accelera la stampa ma può ridurre la qualità.</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>La velocità di stampa della linea più esterna del perimetro. Regolarla per affinare l'aspetto esterno.</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>La velocità di stampa del perimetro con raggio inferiore a 6,5 mm. Di solito più lenta del resto; le parti piccole hanno così più tempo per raffreddarsi e si deformano meno.</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>La velocità di stampa del riempimento interno</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>La velocità di stampa dell'ultimo strato superiore</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>La velocità di stampa del riempimento negli strati superiori e inferiori.</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>La velocità di stampa dei ponti, da regolare in base al filamento per evitare che cedano.</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>La velocità di spostamento dell'ugello senza estrusione. Troppo alta può far vibrare la stampante, troppo bassa può creare fili.</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>La velocità di stampa del primo strato, di solito più bassa, per una migliore adesione al piano.</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>La velocità di retrazione del filamento, da regolare in base al filamento per evitare fili.</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>La velocità di innesco del filamento dopo una retrazione</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>Stampando lo strato superiore, l'ugello caldo ripassa alla stessa altezza sulla superficie per spianarla meglio.</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Attiva stiratura della superficie</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>La velocità dell'ugello durante la stiratura</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>Velocità di stiratura</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>La distanza tra le linee di stiratura. Più è bassa, più i passaggi sono fitti; più è alta, più sono distanziati.</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>Larghezza linea di stiratura</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>Più bassa è la soglia di dettaglio, più fine è la stampa, senza superare il dettaglio dell'immagine originale.</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>Stampa una parete per pulire la plastica in eccesso prima di cambiare ugello.</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>Imposta l'angolo della parete di pulizia.</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>Angolo parete</translation>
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
        <translation>Imposta la posizione X della parete di pulizia</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>Posizione orizzontale (asse X)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>Imposta la posizione Y della parete di pulizia</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>Posizione verticale (asse Y)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>Imposta la dimensione X della parete di pulizia</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>Larghezza parete</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>Imposta la dimensione Y della parete di pulizia</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>Profondità parete</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>Parete di pulizia ugello 1</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>Parete di pulizia ugello 2</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>Attiva il rilevamento di sbalzi e ponti perché i ponti cedano meno. Un ponte è sospeso al centro e poggia solo alle estremità.</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>Il rapporto di estrusione nella stampa dei ponti. Regolarlo in base a temperatura e filamento per ridurre i cedimenti.</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>Rapporto di estrusione ponti</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>Con due estrusori, il controllo temperatura a riposo mantiene preriscaldato l'ugello non in uso. Consigliato per oggetti grandi.</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>Estrusore dei supporti</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>Stampa supporti aggiuntivi per sostenere le parti a sbalzo. Servono solo durante la stampa e vengono rimossi alla fine.</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>Attiva supporti</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>Imposta la densità dello strato inferiore al 100% per rinforzare i supporti.</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>Attiva base dei supporti</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>Il motivo dei supporti. Il rettilineo è il più usato e facile da rimuovere, il contorno dritto è adatto a grandi superfici piane a sbalzo e il nido d'ape è robusto e si strappa meno durante la rimozione.</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>Tipo di supporto</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>La densità dei supporti. Una densità maggiore li rende più stabili ma più difficili da rimuovere.</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>Densità dei supporti</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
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
        <translation>Area parti piccole per supporti</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>La velocità di stampa dei supporti. Si consiglia una velocità più bassa per una buona adesione al modello.</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>Velocità dei supporti</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>L'angolo oltre il quale si generano i supporti. Se l'angolo tra la superficie a sbalzo e l'asse Z supera questo valore, la superficie viene sostenuta. Con 0 si sostengono tutte le superfici a sbalzo, con 90 nessuna.</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>Soglia di sbalzo</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>Imposta il rapporto di estrusione dei supporti</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>Rapporto di estrusione supporti</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>La distanza orizzontale tra supporto e oggetto. Una distanza maggiore facilita la separazione, una minore evita cedimenti.</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>Distanza dei supporti</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>Imposta l'angolo di stampa dei supporti</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>Angolo dei supporti</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>I supporti vengono allargati in orizzontale, così gli oggetti che poggiano solo su di essi cadono meno facilmente.</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>Estendi supporti</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>Imposta l'area delle parti piccole per i supporti. Se l'area dell'oggetto è minore o uguale, i supporti lo trattano come parte piccola.</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>Area parti piccole per supporti</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Sotto l'oggetto viene stampata una base. Adatto a forme che aderiscono male al piano</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Attiva raft</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>Il motivo della base. Quella rettilinea è più stabile, quella a griglia si stacca più facilmente da oggetto e piano.</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>Tipo di raft</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>Una densità maggiore migliora l'adesione del raft</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Densità del raft</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>La distanza verticale tra base e oggetto. Più è piccola, più l'unione è salda; più è grande, più la base si stacca facilmente.</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>Distanza del raft</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>Imposta il rapporto di estrusione del raft</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>Rapporto di estrusione raft</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>Allarga il raft, così i lati corti dell'oggetto aderiscono meglio al piano.</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>Estendi raft</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>La forma del raft</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>Forma del raft</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>Poligono convesso</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>Stampa un brim attorno alla base dell'oggetto, che aderisce al piano.</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Attiva brim</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>La larghezza del brim (quanto lo strato inferiore si estende verso l'esterno). Più è largo, meglio l'oggetto aderisce al piano.</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>Larghezza brim</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>La retrazione inizia solo se lo spostamento è abbastanza lungo. Una soglia più alta evita che il motore di alimentazione consumi il filamento con troppe retrazioni, ma possono formarsi fili.</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>A ogni strato l'ugello passa automaticamente sopra gli oggetti stampati per non urtarli e preservarne la qualità.</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>Solleva ugello solo passando
sopra oggetti stampati</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Forza una retrazione a ogni movimento in Z.</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>Solleva l'ugello durante la retrazione. In alcuni casi riduce i fili.</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>Dopo la retrazione il filamento viene rispinto con un'aggiunta. Se all'inizio di un percorso il filamento non basta, l'aggiunta viene aumentata.</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>All'inizio di ogni strato il filamento viene retratto, riducendo le gocce al cambio strato.</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>I movimenti all'interno dello stesso contorno avvengono senza retrazione, per non consumare il filamento. Possono però formarsi fili.</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>Disattiva la retrazione dopo la stampa del perimetro esterno di ogni strato.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>Regola la quantità di filamento del perimetro esterno. Se si deforma per sovraestrusione, ridurla; se compaiono piccole crepe, aumentarla.</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>Regola l'estrusione del riempimento dei perimetri sottili. Un riempimento largo un solo percorso è un riempimento di perimetro sottile.</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>Regola la quantità di filamento del riempimento. Ridurla fa risparmiare filamento ed evita piccoli rigonfiamenti alla giunzione con il perimetro, ma ridurla troppo indebolisce l'oggetto o fa cedere la parte superiore.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>Regola la quantità di filamento dello strato superiore dell'oggetto.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>Regola la quantità di filamento degli strati superiori e inferiori dell'oggetto.</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Solo perimetro</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Solo riempimento</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 strati</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>Strati di rinforzo con ugello 2 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>Accende/spegne la ventola.
Migliora la qualità di stampa raffreddando o riscaldando.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>Genera aria calda durante la stampa per evitare crepe o deformazioni</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>Accelera raffreddamento e solidificazione durante la stampa per evitare cedimenti</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>Ventola riscaldante</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>Ventola riscaldante ugello</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>Genera aria calda durante la stampa per evitare crepe</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>Ventola di raffreddamento ugello</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>La velocità delle ventole di raffreddamento.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>Accende la ventola quando la stampa raggiunge l'altezza indicata.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>Accende la ventola quando la stampa raggiunge lo strato indicato.</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>Negli spostamenti l'ugello aggira le parti stampate della stessa altezza. Evita di deformarle attraversandole, ma la deviazione allunga il tempo di stampa.</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>Imposta il rientro di ogni forma di strato interna</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>Imposta la compensazione di ogni forma di strato dell'oggetto. Un valore positivo ingrandisce la forma, uno negativo la riduce.</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>Imposta la compensazione di ogni strato dell'oggetto. Un valore positivo ingrandisce il foro, uno negativo lo riduce.</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>Attivare per stampare più velocemente.</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>L'accelerazione nella stampa dei perimetri.</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>Accelerazione perimetri</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>L'accelerazione nella stampa della superficie dei perimetri.</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>Accelerazione superficie perimetri</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>L'accelerazione nella stampa del riempimento.</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>Accelerazione riempimento</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>Alle giunzioni dei contorni regola automaticamente estrusione, accelerazione e decelerazione.</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>Calibra automaticamente il piano una volta riscaldato.</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>La larghezza orizzontale di una linea di riempimento</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>La larghezza orizzontale di una linea di perimetro</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>La larghezza orizzontale delle linee superiori/inferiori</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>Il moltiplicatore di larghezza delle linee del primo strato. Aumentarlo migliora l'adesione al piano.</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-Perimetri prima del riempimento: per bordi esterni più precisi si stampa prima il perimetro e poi il riempimento.&lt;/p&gt;&lt;p&gt;-Riempimento prima dei perimetri: per un'unione più salda tra perimetro e riempimento si stampa prima il riempimento. Con pochi perimetri il motivo di riempimento può però trasparire.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>Ordine di stampa</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>Perimetri prima del riempimento</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>Riempimento prima dei perimetri</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>La distanza di rientro del getto d'inchiostro a colori dalla superficie.
Avvicinare il punto d'inchiostro al contorno aumenta la saturazione. Una distanza adatta riduce anche sbavature e sbiadimento.</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>Lo spessore del colore stampato sulla superficie. Aumentarlo migliora la saturazione.</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>Regola la quantità di inchiostro (C).</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>Regola la quantità di inchiostro (M).</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>Regola la quantità di inchiostro (Y).</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>Regola la quantità di inchiostro (K).</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>Regola la dimensione della parete di pulizia del getto d'inchiostro a colori.</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>Dimensioni della parete di pulizia del getto d'inchiostro a colori. Una parete più grande è più robusta.</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>Dimensione parete di pulizia</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>Diametro ugello</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>Tipo di ugello</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>Configurazione ugello 2</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>Modello ugello 2</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>Con il getto d'inchiostro a colori attivo, il filamento in eccesso viene raschiato automaticamente dall'estrusore e forma una parete di pulizia.</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>Stampa a colori (con parete di pulizia ugello)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>Stampa sincronizzata</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>Regola la qualità del colore</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>Qualità del colore</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>Stampa più veloce o a risparmio d'inchiostro</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>Adatto alla stampa generica</translation>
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
        <source>layers</source>
        <translation>strati</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>Altezza strato %1, consigliati %2 strati. (1~%3 strati)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>Altezza strato %1, consigliati %2 strati. (0~%3 strati)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>Rettilineo (stampa veloce ma bassa resistenza)
Nido d'ape (resistenza media)
Giroide (alta resistenza)
Cellulare (alta resistenza)
Concentrico (adatto a filamento flessibile)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>Versione firmware &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>Versione firmware &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>Versione firmware &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>Versione firmware &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>Versione firmware &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>Versione firmware &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>Versione firmware &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>Versione firmware &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>Versione firmware &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>Versione firmware &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>Versione firmware &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>Versione firmware &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>Altezza strato2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>Densità di riempimento2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>Perimetri2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>Velocità di stampa2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Temperatura2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>Lunghezza di retrazione2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>Velocità di retrazione2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>Tipo di riempimento2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>Colloca le cuciture il più vicino possibile alle rientranze del contorno.</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>Distribuisce le cuciture in modo casuale.</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>Gli oggetti e la parete di pulizia si sovrappongono. Ridimensionare o spostare gli oggetti.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Salva con nome (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Salvataggio del file in corso...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Impossibile salvare il file di stampa in %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicing</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>Impossibile svuotare il modello. Lo slicing è stato interrotto.</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>Il firmware della stampante è in fase di scrittura. Il programma si chiuderà al termine.</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>Il file è in fase di salvataggio. Il programma si chiuderà al termine.</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>Il file non è stato salvato. Il programma resta aperto.</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>Una stampa è in fase di invio alla stampante. Attendere il termine dell&apos;invio o annullarlo.</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>Impossibile creare il riempimento cellulare. Lo slicing è stato interrotto.</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-Rettangolo: come raft si usa un'area rettangolare ricavata dalla forma del primo strato.&lt;/p&gt;&lt;p&gt;-Poligono convesso: come raft si usa un'area a poligono convesso ricavata dalla forma del primo strato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>La distanza di rientro del getto d'inchiostro a colori dalla superficie.
Avvicinare il punto d'inchiostro al contorno aumenta la saturazione. Una distanza adatta riduce anche sbavature e sbiadimento. </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>La velocità di innesco del filamento dopo una retrazione</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 strati</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Sotto l'oggetto viene stampata una base rettangolare. Adatto a forme che aderiscono male al piano</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>Regola la posizione delle cuciture sui contorni del modello.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>Genera aria calda durante la stampa per evitare crepe</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>Aiuta il raffreddamento durante la stampa per evitare inceppamenti del filamento</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>Accelera raffreddamento e solidificazione durante la stampa per evitare cedimenti</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>La temperatura con cui l'ugello 2 stampa il primo strato. Con alcuni filamenti il primo strato va stampato più caldo per aderire bene al piano.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>RAME</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acciaio inossidabile</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>Acciaio temprato</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>Acciaio temprato alta temp.</translation>
    </message>
</context>
</TS>
