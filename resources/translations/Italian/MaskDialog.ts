<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>Applica impostazione modificata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>Acquista ora</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>Non mostrare più oggi</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>È stato rilevato un problema nel modello.
Vuoi che VOZazaro ripari automaticamente l'oggetto?</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>Slicing non riuscito.
Controlla il tipo di file del modello e riprova.</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Pulisci le testine di stampa.
Si consiglia di pulire gli ugelli della stampante ogni 25 ore di stampa. Vuoi farlo ora?

Nota: la manutenzione regolare degli ugelli è essenziale per prolungare la durata delle testine e garantire la qualità di stampa.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>Se non prevedi di stampare per 24 ore o più, ti consigliamo di rimuovere la cartuccia d&#x27;inchiostro dalla stampante e di richiuderla con il suo tappo. Così l&#x27;inchiostro non si secca e dura più a lungo.

Quando stampi di nuovo, non dimenticare di calibrare la macchina dopo aver reinserito la cartuccia d&#x27;inchiostro.
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>Inchiostro insufficiente, sostituisci le cartucce (§).</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>È stato rilevato un problema nel modello.
La mesh del modello presenta un foro. La qualità di stampa potrebbe risentirne.</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>I materiali caricati nei due estrusori non si combinano bene. Usare comunque queste impostazioni del materiale?</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>L'altezza dello strato è troppo bassa e potrebbero verificarsi problemi durante lo slicing. Continuare?</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>Pulisci le testine di stampa.</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>Si consiglia di pulire gli ugelli della stampante ogni 25 ore di stampa. Vuoi farlo ora?</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>Si consiglia di pulire gli ugelli della stampante ogni 15 ore di stampa. Vuoi farlo ora?</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Nota: la manutenzione regolare degli ugelli è essenziale per prolungare la durata delle testine e garantire la qualità di stampa.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>Se non prevedi di stampare per 24 ore o più, ti consigliamo di rimuovere la cartuccia d&#x27;inchiostro dalla stampante e di richiuderla con il suo tappo. Così l&#x27;inchiostro non si secca e dura più a lungo. </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>Per evitare che le cartucce d'inchiostro si secchino quando stampi modelli senza inchiostro, rimuovile e applica i tappi di protezione. Così l'inchiostro non si secca e dura più a lungo.</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>Il G-code contiene un'impostazione di temperatura non supportata</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>Puoi stampare con la nostra impostazione modificata</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>verrà cambiata in</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>Ugello</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>Piano riscaldato</translation>
    </message>
</context>
</TS>
