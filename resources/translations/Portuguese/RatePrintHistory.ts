<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Finished at</source>
        <translation>Hora de conclusão</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Tempo de impressão</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Nome do objeto</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>TENTAR NOVAMENTE</translation>
    </message>
    <message>
        <source>No matching records found...</source>
        <translation>Nenhum registo correspondente</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>HISTÓRICO DE IMPRESSÃO</translation>
    </message>
</context>
</TS>
