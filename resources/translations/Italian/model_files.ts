<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%1 triangoli su %2, che indicano vertici o punti di texture assenti nel modello</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>i colori dei materiali di base (quei triangoli sono mostrati in grigio)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>immagini di texture (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>gli oggetti di altre parti del modello (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>La libreria 3MF non ha potuto leggere questo pacchetto (%1). La sua parte modello è stata letta direttamente, ma non è stato possibile leggere: %2.</translation>
    </message>
</context>
</TS>
