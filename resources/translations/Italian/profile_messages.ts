<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The profile could not be saved to %1. Check that the folder can be written.</source>
        <translation>Impossibile salvare il profilo in %1. Verificare che la cartella sia scrivibile.</translation>
    </message>
</context>
</TS>
