<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fallita</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>Non valutata</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APPLICA ALLA PROSSIMA</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Più dettagli</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Nome oggetto</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Finished at</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Tempo di stampa</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
</context>
</TS>
