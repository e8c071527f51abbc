<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>Se está abriendo un archivo. Espere a que termine de abrirse.</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>Se está preparando una impresión para la impresora. Espere a que termine de enviarse.</translation>
    </message>
</context>
</TS>
