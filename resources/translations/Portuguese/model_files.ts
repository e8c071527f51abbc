<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%1 de %2 triângulos, que indicam vértices ou pontos de textura que o modelo não tem</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>as cores dos materiais base (esses triângulos são mostrados a cinzento)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>imagens de textura (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>os objetos de outras partes do modelo (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>A biblioteca 3MF não conseguiu ler este pacote (%1). A sua parte de modelo foi lida diretamente, mas não foi possível ler: %2.</translation>
    </message>
</context>
</TS>
