<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Not sliced: a model lies outside the print area.</source>
        <translation>No laminado: un modelo está fuera del área de impresión.</translation>
    </message>
    <message>
        <source>Not sliced: press PREPARE again once it is lit.</source>
        <translation>No laminado: pulse PREPARE de nuevo cuando esté encendido.</translation>
    </message>
    <message>
        <source>Slicing - Complete</source>
        <translation>Laminado - Completo</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>VOZazaro 1- 3w Encrypted Error</source>
        <translation>VOZazaro 1- error de cifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro 2- 3w Encrypted Error</source>
        <translation>VOZazaro 2- error de cifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro 3- 3w Encrypted Error</source>
        <translation>VOZazaro 3- error de cifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro4 - 3w Encrypted Error</source>
        <translation>VOZazaro4 - error de cifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro 5- 3w Encrypted Error</source>
        <translation>VOZazaro 5- error de cifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro 6- 3w Encrypted Error</source>
        <translation>VOZazaro 6- error de cifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro 7- 3w Encrypted Error</source>
        <translation>VOZazaro 7- error de cifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Finish</source>
        <translation>VOZazaro - descifrado 3w finalizado</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Error</source>
        <translation>VOZazaro - error de descifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro 8- 3w Encrypt Error</source>
        <translation>VOZazaro 8- error de cifrado 3w</translation>
    </message>
    <message>
        <source>VOZazaro 9- 3w Encrypted Finish</source>
        <translation>VOZazaro 9- cifrado 3w finalizado</translation>
    </message>
    <message>
        <source>VOZazaro 10- 3w Encrypted Error</source>
        <translation>VOZazaro 10- error de cifrado 3w</translation>
    </message>
</context>
</TS>
