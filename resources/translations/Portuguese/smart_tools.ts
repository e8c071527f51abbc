<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The strongest orientation could not be computed: the mesh tools are not available. The model was left as it was.</source>
        <translation>Não foi possível calcular a orientação mais resistente: as ferramentas de malha não estão disponíveis. O modelo não foi alterado.</translation>
    </message>
    <message>
        <source>The model could not be turned for less support: the mesh tools are not available. The model was left as it was.</source>
        <translation>Não foi possível rodar o modelo para reduzir o suporte: as ferramentas de malha não estão disponíveis. O modelo não foi alterado.</translation>
    </message>
    <message>
        <source>The lamp shade could not be made from this model; the model was left as it was.</source>
        <translation>Não foi possível criar o abajur a partir deste modelo; o modelo não foi alterado.</translation>
    </message>
    <message>
        <source>The model could not be split; it was left as it was.</source>
        <translation>Não foi possível dividir o modelo; não foi alterado.</translation>
    </message>
</context>
</TS>
