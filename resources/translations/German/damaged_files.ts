<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>The model could not be saved to %1: the disk is full.</source>
        <translation>Das Modell konnte nicht unter %1 gespeichert werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: the folder cannot be written to.</source>
        <translation>Das Modell konnte nicht unter %1 gespeichert werden: In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The model could not be saved to %1: %2</source>
        <translation>Das Modell konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The settings could not be read and start from their defaults. The damaged file was kept as %1.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden und beginnen mit ihren Standardwerten. Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The remembered accounts could not be read and start empty. The damaged file was kept as %1.</source>
        <translation>Die gespeicherten Konten konnten nicht gelesen werden und beginnen leer. Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>Print records that could not be read and are not listed: %1</source>
        <translation>Druckaufzeichnungen, die nicht gelesen werden konnten und nicht aufgeführt sind: %1</translation>
    </message>
</context>
</TS>
