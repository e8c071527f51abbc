<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>Für diese Datei benötigen Sie eine andere Düse (%1 mm Durchmesser).</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>Stimmt nicht überein</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>Kartusche 1 hat nur noch wenig Filament.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>Kartusche 2 hat nur noch wenig Filament.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
Kartusche 2 hat nur noch wenig Filament.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>Zu wenig Tinte. Bitte Tintenpatrone(n) (%1) ersetzen.</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>Diese Datei wurde offenbar mit einer älteren Version der DEZadiderar-Software vorbereitet; die Druckqualität kann leiden. Wir empfehlen, auf die neueste Version zu aktualisieren und die Datei erneut zu slicen, um die beste Druckqualität zu erzielen.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>Die restliche Tinte reicht möglicherweise nicht für den ganzen Druck. Wenn Sie drucken, kann die Farbqualität leiden</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>Objekt wird übertragen...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>Die Druckqualität kann bei Filament von Drittanbietern abweichen</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Sie verwenden offenbar einen anderen Düsentyp als für diese Datei vorgesehen; die Druckqualität kann leiden. Weiterdrucken? 
Düsentyp laut Einstellungen: (%1) 
Aktueller Düsentyp: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Sie verwenden offenbar einen anderen Düsentyp als für diese Datei vorgesehen; die Druckqualität kann leiden.
Düsentyp laut Einstellungen: (%1) 
Aktueller Düsentyp: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>Für diese Datei ist nicht das passende Druckmaterial eingelegt.(Eingelegt: %1; erforderlich: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>Kein eingelegtes Filament erkannt. Bitte legen Sie vor dem Drucken Filament ein.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Kartusche 1 nicht gefunden. Bitte setzen Sie eine ein.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Kartusche 2 nicht gefunden. Bitte setzen Sie eine ein.  
FEHLERCODE:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>Ihre Einstellung passt nicht zum eingelegten Material.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>Weiterdrucken kann zu unerwarteten Ergebnissen oder Schäden am Drucker führen.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>Sie haben kürzlich eine %1-Kartusche eingesetzt.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>Bitte wechseln Sie vor dem Drucken die Düse und kalibrieren Sie den Drucker.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>Um Materialkosten zu sparen, empfehlen wir für diese Druckdatei normales PLA.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>Der Drucker ist nicht erreichbar. Prüfen Sie, ob er eingeschaltet und verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>Der Drucker hat während der Dateiübertragung aufgehört zu antworten. Prüfen Sie, ob er eingeschaltet und verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>Die Verbindung zum Drucker wurde während der Dateiübertragung unterbrochen. Prüfen Sie, ob er eingeschaltet und verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>Die Verbindung zum Drucker wurde unterbrochen, nachdem die ganze Datei gesendet war. Der Drucker hat die Datei möglicherweise erhalten und beginnt, sie zu drucken: Prüfen Sie den Drucker, bevor Sie erneut drucken.</translation>
    </message>
</context>
</TS>
