<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>HistoryFilter</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Filter Condition</source>
        <translation>Condição de filtro</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <translation>O texto contém</translation>
    </message>
    <message>
        <source>Object Name / Note</source>
        <translation>Nome do objeto / Nota</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Unrated</source>
        <translation>Sem avaliação</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>unrated</source>
        <translation>Sem avaliação</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Hora de conclusão</translation>
    </message>
</context>
</TS>
