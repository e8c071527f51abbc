<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>Material Profile (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>Material Profile (2)</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>Please install/reinstall your printer nozzle</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Printer is busy. Please try again later.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>SD card not found; the printing task has been canceled. Please insert the SD card bundles with the printer and try again.</translation>
    </message>
</context>
</TS>
