<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>Pagina del prodotto VOZazaro</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>Per inviare commenti e segnalare errori usare l'assistenza</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina di aiuto</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>Ulteriori informazioni su VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>Servizi e assistenza VOZazaro</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>Informazioni su VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Versione</translation>
    </message>
</context>
</TS>
