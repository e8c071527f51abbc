<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>Per stampare questo file serve un altro ugello (diametro %1 mm).</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>Non corrispondente</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>Filamento quasi esaurito nella cartuccia 1.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>Filamento quasi esaurito nella cartuccia 2.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
Filamento quasi esaurito nella cartuccia 2.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>Inchiostro insufficiente, sostituisci le cartucce (%1).</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>Sembra che questo file sia stato preparato con una versione precedente del software DEZadiderar; la qualità di stampa potrebbe risentirne. Ti consigliamo di aggiornare all'ultima versione e ripetere lo slicing del file per una qualità ottimale.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>L'inchiostro rimasto potrebbe non bastare per completare la stampa. Se stampi, la qualità del colore potrebbe risentirne</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>Trasferimento dell'oggetto...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>La qualità di stampa può variare con filamenti di terze parti</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Sembra che tu stia usando un tipo di ugello diverso per stampare questo file; la qualità di stampa potrebbe risentirne. Continuare la stampa? 
Tipo di ugello nelle impostazioni: (%1) 
Tipo di ugello attuale: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Sembra che tu stia usando un tipo di ugello diverso per stampare questo file; la qualità di stampa potrebbe risentirne.
Tipo di ugello nelle impostazioni: (%1) 
Tipo di ugello attuale: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>Non hai il materiale adatto per stampare questo file.(Installato: %1; richiesto: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>Nessun filamento caricato rilevato; caricare il filamento prima di stampare.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Cartuccia 1 non trovata. Installane una.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Cartuccia 2 non trovata. Installane una.  
CODICE DI ERRORE:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>L'impostazione non è adatta al materiale installato.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>Continuare la stampa può causare risultati imprevisti o danneggiare la stampante.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>Hai installato di recente una cartuccia %1.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>Sostituisci l'ugello e calibra la stampante prima di stampare.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>Per risparmiare sui costi del materiale, consigliamo di usare PLA standard per questo file di stampa.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>Impossibile raggiungere la stampante. Verificare che sia accesa e collegata, quindi riprovare.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>La stampante ha smesso di rispondere durante l'invio del file. Verificare che sia accesa e collegata, quindi riprovare.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>La connessione con la stampante si è interrotta durante l'invio del file. Verificare che sia accesa e collegata, quindi riprovare.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>La connessione con la stampante si è interrotta dopo l'invio dell'intero file. La stampante potrebbe aver ricevuto il file e avviarne la stampa: controllare la stampante prima di stampare di nuovo.</translation>
    </message>
</context>
</TS>
