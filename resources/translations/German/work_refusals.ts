<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>Eine Datei wird gerade geöffnet. Warten Sie, bis sie geöffnet ist.</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>Ein Druck wird gerade für den Drucker vorbereitet. Warten Sie, bis er gesendet ist.</translation>
    </message>
</context>
</TS>
