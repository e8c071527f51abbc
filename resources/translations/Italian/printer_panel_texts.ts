<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>Coda di stampa</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>Prossimo in coda</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>Filamento usato</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Tempo di stampa</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Lavori</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>GESTISCI</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>INDIETRO</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>SVUOTA</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB liberi</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>File immagine (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>Incompatibile</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Tempo di stampa</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In cima</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>L&apos;estrusore si sta riscaldando: non toccare l&apos;ugello.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>Tieni il filo di pulizia con le pinze e fallo passare con cura nel foro dell&apos;ugello.
Per sicurezza, l&apos;ugello inizierà a raffreddarsi dopo 5 minuti.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>Tempo rimanente:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINE</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>RIPROVA</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>La stampante non ha confermato la richiesta. Controlla la stampante e riprova.</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diametro ugello</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Tempo di stampa totale</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo di ugello</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>Incisore laser</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Estrusore</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Estrusore 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Estrusore 2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>Materiale di stampa</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>Materiale rimanente</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Scopri come migliorare la qualità di stampa</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Trova altri modelli 3D online</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>GALLERIA ONLINE</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>CONSIGLI DI STAMPA</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>E ora?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Rimuovi la stampa, quindi premi il pulsante corrispondente sulla stampante.</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>L&apos;indirizzo del sito di assistenza non è impostato.</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>L&apos;indirizzo della galleria non è impostato.</translation>
    </message>
</context>
</TS>
