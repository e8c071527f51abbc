<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>Um arquivo está sendo aberto. Aguarde até que seja aberto.</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>Uma impressão está sendo preparada para a impressora. Aguarde até que seja enviada.</translation>
    </message>
</context>
</TS>
