<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>DashboardError</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>Customer Service Hotline：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Customer Service Website：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>Heating Error. 
Please turn off the printer and contact service center for support.
ERROR CODE: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>Heating Error. 
Please turn off the printer and contact service center for support.
ERROR CODE: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>Heating Error. 
Please turn off the printer and contact service center for support.
ERROR CODE: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>Heating Error. 
Please turn off the printer and contact service center for support.
ERROR CODE: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>Heating Error. 
Please turn off the printer and contact service center for support.
ERROR CODE: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>Heating Error. 
Please turn off the printer and contact service center for support.
ERROR CODE: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>Cartridge 1 Error
Please remove cartridge and install again.
If errors exist, please contact service center for support.
ERROR CODE: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>Cartridge 2 Error
Please remove cartridge and install again.
If errors exist, please contact service center for support.
ERROR CODE: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>Cartridge 1 Error
Please remove cartridge and install again.
If errors exist, please contact service center for support.
ERROR CODE: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>Cartridge 2 Error
Please remove cartridge and install again.
If errors exist, please contact service center for support.
ERROR CODE: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Cartridge 1 can not be found. Please install one. 
ERROR CODE:0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Cartridge 2 can not be found. Please install one.  
ERROR CODE:0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>There is no filament left in Cartridge 1. Please replace Cartridge 1 before printing.  
ERROR CODE:0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>There is no filament left in Cartridge 2. Please replace Cartridge 2 before printing.  
ERROR CODE:0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>Printer motor Error(X-Axis)
If errors exist, please contact service center for support.
ERROR CODE: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>Printer motor Error(Y-Axis)
If errors exist, please contact service center for support.
ERROR CODE: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>Printer motor Error(Z-Axis)
If errors exist, please contact service center for support.
ERROR CODE: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>Memory Error Please contact service center for support. 
ERROR CODE:0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>Printer top door open. Please close the top door.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>Printer front door open. Please close the front door.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>Flash ram cannot be read/written. 
ERROR CODE:0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>Memory in the extruder cannot be read/written. 
ERROR CODE:0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>Incompatible extruder module
Turn off printer, reinstall compatible extruder module, then restart your printer.
If error persists, contact service center.
Error code: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>Printer Error.  
ERROR CODE:0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>Update firmware Error.
Please try again later.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>Filament Jammed ! Please check out Extruder 1 and clean up the nozzle.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>Filament Jammed ! Please check out Extruder 2 and clean up the nozzle.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>Storage Error.
Please turn off the printer and contact service center for support.
ERROR CODE: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>Cartridge 1 not installed properly. 
Please reinstall Cartridge 1 (&quot;Unload Filament&quot; then &quot;Load Filament&quot;) on your printer. 
If error persists, please contact service center for further support. </translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>Cartridge 2 not installed properly. 
 Please reinstall Cartridge 2 (&quot;Unload Filament&quot; then &quot;Load Filament&quot;) on your printer. 
 If error persists, please contact service center for further support. </translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>File is printable by :</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>Memory Error,please try again after canceling job.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>SD card not found; the printing task has been canceled.
 Please insert the SD card bundles with the printer and try again.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>Cartridge 1 is running out, please replace a new cartridge if available.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>Cartridge 2 is running out, please replace a new cartridge if available</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>Cartridge 1 is invalid or damaged. Please replace Cartridge 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>Cartridge 2 is invalid or damaged. Please replace Cartridge 2.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>Cartridge 1 is low on filament.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>Cartridge 2 is low on filament.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>There is no filament left in Cartridge 1. Please replace Cartridge 1 immediately.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>There is no filament left in Cartridge 2. Please replace Cartridge 2 immediately.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>We have detected an error with the WiFi Box. Please restart both VOZazaro and the WiFi Box before proceeding.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>Fan heating timed out.
ERROR CODE: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>Fan heating temperature abnormal.
ERROR CODE: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>Updating Firmware for printer.
 Do not power off your printer now!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>PLEASE REFER TO USER GUIDE &amp; www.vozazaro.example for issue 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>Scanning is progress, please try again after current task is completed</translation>
    </message>
</context>
</TS>
