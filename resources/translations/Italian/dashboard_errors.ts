<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>Assistenza telefonica：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Sito assistenza clienti：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>Errore di riscaldamento.
Spegni la stampante e contatta il centro assistenza.
CODICE ERRORE: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>Errore di riscaldamento.
Spegni la stampante e contatta il centro assistenza.
CODICE ERRORE: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>Errore di riscaldamento.
Spegni la stampante e contatta il centro assistenza.
CODICE ERRORE: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>Errore di riscaldamento.
Spegni la stampante e contatta il centro assistenza.
CODICE ERRORE: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>Errore di riscaldamento.
Spegni la stampante e contatta il centro assistenza.
CODICE ERRORE: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>Errore di riscaldamento.
Spegni la stampante e contatta il centro assistenza.
CODICE ERRORE: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>Errore della cartuccia 1
Rimuovi la cartuccia e reinstallala.
Se l&apos;errore persiste, contatta il centro assistenza.
CODICE ERRORE: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>Errore della cartuccia 2
Rimuovi la cartuccia e reinstallala.
Se l&apos;errore persiste, contatta il centro assistenza.
CODICE ERRORE: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>Errore della cartuccia 1
Rimuovi la cartuccia e reinstallala.
Se l&apos;errore persiste, contatta il centro assistenza.
CODICE ERRORE: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>Errore della cartuccia 2
Rimuovi la cartuccia e reinstallala.
Se l&apos;errore persiste, contatta il centro assistenza.
CODICE ERRORE: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Cartuccia 1 non trovata. Installane una.
CODICE ERRORE: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Cartuccia 2 non trovata. Installane una.
CODICE ERRORE: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>Nella cartuccia 1 non è rimasto filamento. Sostituisci la cartuccia 1 prima di stampare.
CODICE ERRORE: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>Nella cartuccia 2 non è rimasto filamento. Sostituisci la cartuccia 2 prima di stampare.
CODICE ERRORE: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>Errore del motore della stampante (asse X)
Se l&apos;errore persiste, contatta il centro assistenza.
CODICE ERRORE: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>Errore del motore della stampante (asse Y)
Se l&apos;errore persiste, contatta il centro assistenza.
CODICE ERRORE: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>Errore del motore della stampante (asse Z)
Se l&apos;errore persiste, contatta il centro assistenza.
CODICE ERRORE: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>Errore di memoria. Contatta il centro assistenza.
CODICE ERRORE: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>Lo sportello superiore della stampante è aperto. Chiudilo.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>Lo sportello anteriore della stampante è aperto. Chiudilo.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>Impossibile leggere/scrivere la memoria flash.
CODICE ERRORE: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>Impossibile leggere/scrivere la memoria dell&apos;estrusore.
CODICE ERRORE: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>Modulo estrusore incompatibile
Spegni la stampante, installa un modulo estrusore compatibile, quindi riavviala.
Se l&apos;errore persiste, contatta il centro assistenza.
Codice errore: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>Errore della stampante.
CODICE ERRORE: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>Errore di aggiornamento del firmware.
Riprova più tardi.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>Filamento inceppato! Controlla l&apos;estrusore 1 e pulisci l&apos;ugello.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>Filamento inceppato! Controlla l&apos;estrusore 2 e pulisci l&apos;ugello.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>Errore di archiviazione.
Spegni la stampante e contatta il centro assistenza.
CODICE ERRORE: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>La cartuccia 1 non è installata correttamente.
Reinstalla la cartuccia 1 sulla stampante (&quot;Unload Filament&quot; e poi &quot;Load Filament&quot;).
Se l&apos;errore persiste, contatta il centro assistenza.</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>La cartuccia 2 non è installata correttamente.
Reinstalla la cartuccia 2 sulla stampante (&quot;Unload Filament&quot; e poi &quot;Load Filament&quot;).
Se l&apos;errore persiste, contatta il centro assistenza.</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>File stampabile da:</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>Errore di memoria, riprova dopo aver annullato il lavoro.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>Scheda SD non trovata; il lavoro di stampa è stato annullato.
Inserisci la scheda SD fornita con la stampante e riprova.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>La cartuccia 1 si sta esaurendo: sostituiscila con una nuova, se disponibile.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>La cartuccia 2 si sta esaurendo: sostituiscila con una nuova, se disponibile.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>La cartuccia 1 non è valida o è danneggiata. Sostituisci la cartuccia 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>La cartuccia 2 non è valida o è danneggiata. Sostituisci la cartuccia 2.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>La cartuccia 1 ha poco filamento.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>La cartuccia 2 ha poco filamento.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>Nella cartuccia 1 non è rimasto filamento. Sostituisci subito la cartuccia 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>Nella cartuccia 2 non è rimasto filamento. Sostituisci subito la cartuccia 2.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>È stato rilevato un errore nella WiFi Box. Riavvia VOZazaro e la WiFi Box prima di procedere.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>Tempo di riscaldamento della ventola scaduto.
CODICE ERRORE: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>Temperatura di riscaldamento della ventola anomala.
CODICE ERRORE: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>Aggiornamento del firmware della stampante.
Non spegnere ora la stampante!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>CONSULTA LA GUIDA UTENTE &amp; www.vozazaro.example per il problema 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>Scansione in corso, riprova al termine del lavoro attuale.</translation>
    </message>
</context>
</TS>
