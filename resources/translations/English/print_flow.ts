<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>You need a different nozzle (%1mm diameter) to print this file.</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>Not Matched</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>Cartridge 1 is low on filament.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>Cartridge 2 is low on filament.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
Cartridge 2 is low on filament.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>Insufficient ink, please replace (%1) ink cartridges.</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>There may not be enough ink left to complete the print. If you print the color quality could be affected</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>Object Transmitting...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>Print quality may vary with 3rd party filament</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? 
Settings Nozzle type:(%1) 
Current Nozzle type:(%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>It looks like you are using a different nozzle type to print this file, print quality may be affected.
Settings Nozzle type:(%1) 
Current Nozzle type:(%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>Unable to detect loaded filament, please load filament before printing.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Cartridge 1 can not be found. Please install one.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Cartridge 2 can not be found. Please install one.  
ERROR CODE:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>Your setting does not apply to the installed material.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>Continue printing may cause unexpected result, or damage to your printer.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>You have installed a %1 cartridge just recently.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>Please swap your nozzle and calibrate your printer before printing.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>In order to save on material costs, we recommend using general PLA to this print file.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>The printer could not be reached. Check that it is switched on and connected, then try again.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</translation>
    </message>
</context>
</TS>
