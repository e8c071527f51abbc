<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>VOZazaro-Produktseite</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>Für Kommentare und Fehlerberichte nutzen Sie den Support</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfecenter</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>Mehr über VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>VOZazaro-Dienste und Support</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>Über VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
