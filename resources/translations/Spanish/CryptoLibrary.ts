<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>Error al cifrar el archivo de impresión (código %1).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>El archivo no es un archivo de impresión o está incompleto.</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>No se pudo escribir el archivo de salida.</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>El archivo de impresión está dañado o se modificó después de escribirse.</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>Falta la biblioteca de cifrado de archivos de impresión.</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>Tipo de archivo de impresión desconocido.</translation>
    </message>
</context>
</TS>
