<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Ready to slice</source>
        <translation>Bereit zum Slicen</translation>
    </message>
    <message>
        <source>Loading model...</source>
        <translation>Modell wird geladen...</translation>
    </message>
    <message>
        <source>Saving model...</source>
        <translation>Modell wird gespeichert...</translation>
    </message>
    <message>
        <source>Model repair..</source>
        <translation>Modell wird repariert..</translation>
    </message>
    <message>
        <source>Please load a model...</source>
        <translation>Bitte laden Sie ein Modell...</translation>
    </message>
    <message>
        <source>Infilling...</source>
        <translation>Füllung wird erzeugt...</translation>
    </message>
</context>
</TS>
