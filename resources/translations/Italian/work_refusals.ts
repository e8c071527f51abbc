<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>Un file è in fase di apertura. Attendere il termine dell&apos;apertura.</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>Una stampa è in fase di preparazione per la stampante. Attendere il termine dell&apos;invio.</translation>
    </message>
</context>
</TS>
