<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>Pronto para fatiar</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>A carregar o modelo...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>A guardar o modelo...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>A reparar o modelo..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>Carregue um modelo...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>A preencher...</translation>
    </message>
</context>
</TS>
