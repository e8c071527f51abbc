<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RatePrintList</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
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
        <source>APPLY TO NEXT PRINT</source>
        <translation>APLICAR À SEGUINTE</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Mais detalhes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Nome do objeto</translation>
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
        <source>Finished at</source>
        <translation>Hora de conclusão</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Tempo de impressão</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
</context>
</TS>
