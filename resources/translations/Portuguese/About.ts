<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>Página do produto VOZazaro</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>Para enviar comentários e comunicar erros use o suporte</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ajuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacte-nos</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>Saiba mais sobre o VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>Serviços e suporte VOZazaro</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>Acerca do VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Versão</translation>
    </message>
</context>
</TS>
