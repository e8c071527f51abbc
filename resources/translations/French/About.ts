<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VOZazaro product page</source>
        <translation>Page du produit VOZazaro</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. Tous droits réservés.</translation>
    </message>
    <message>
        <source>To send comment and report bugs use support</source>
        <translation>Pour envoyer un commentaire ou signaler un bogue, utilisez le support</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d'aide</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d'aide</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>En savoir plus sur VOZazaro</translation>
    </message>
    <message>
        <source>Check VOZazaro services and support</source>
        <translation>Services et support VOZazaro</translation>
    </message>
    <message>
        <source>About VOZazaro</source>
        <translation>À propos de VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
