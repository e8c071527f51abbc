<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Not sliced: a model lies outside the print area.</source>
        <translation>Non découpé : un modèle se trouve hors de la zone d'impression.</translation>
    </message>
    <message>
        <source>Not sliced: press PREPARE again once it is lit.</source>
        <translation>Non découpé : appuyez de nouveau sur PREPARE lorsqu'il est allumé.</translation>
    </message>
    <message>
        <source>Slicing - Complete</source>
        <translation>Découpage - Terminé</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>VOZazaro 1- 3w Encrypted Error</source>
        <translation>VOZazaro 1- erreur de chiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro 2- 3w Encrypted Error</source>
        <translation>VOZazaro 2- erreur de chiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro 3- 3w Encrypted Error</source>
        <translation>VOZazaro 3- erreur de chiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro4 - 3w Encrypted Error</source>
        <translation>VOZazaro4 - erreur de chiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro 5- 3w Encrypted Error</source>
        <translation>VOZazaro 5- erreur de chiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro 6- 3w Encrypted Error</source>
        <translation>VOZazaro 6- erreur de chiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro 7- 3w Encrypted Error</source>
        <translation>VOZazaro 7- erreur de chiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Finish</source>
        <translation>VOZazaro - déchiffrement 3w terminé</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Error</source>
        <translation>VOZazaro - erreur de déchiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro 8- 3w Encrypt Error</source>
        <translation>VOZazaro 8- erreur de chiffrement 3w</translation>
    </message>
    <message>
        <source>VOZazaro 9- 3w Encrypted Finish</source>
        <translation>VOZazaro 9- chiffrement 3w terminé</translation>
    </message>
    <message>
        <source>VOZazaro 10- 3w Encrypted Error</source>
        <translation>VOZazaro 10- erreur de chiffrement 3w</translation>
    </message>
</context>
</TS>
