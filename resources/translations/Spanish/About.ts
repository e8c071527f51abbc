<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>Página del producto VOZazaro</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>Para enviar comentarios e informar de errores use el soporte</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>Más información sobre VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>Servicios y soporte de VOZazaro</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>Acerca de VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Versión</translation>
    </message>
</context>
</TS>
