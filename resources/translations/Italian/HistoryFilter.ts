<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Filter Condition</source>
        <translation>Condizione filtro</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <translation>Il testo contiene</translation>
    </message>
    <message>
        <source>Object Name / Note</source>
        <translation>Nome oggetto / Nota</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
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
        <source>fail</source>
        <translation>Fallita</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>Non valutata</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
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
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Ora di fine</translation>
    </message>
</context>
</TS>
