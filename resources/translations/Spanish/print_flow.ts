<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>Necesita otra boquilla (%1 mm de diámetro) para imprimir este archivo.</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>No coincide</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>Queda poco filamento en el cartucho 1.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>Queda poco filamento en el cartucho 2.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
Queda poco filamento en el cartucho 2.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>Tinta insuficiente, sustituya los cartuchos (%1).</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>Parece que este archivo se preparó con una versión antigua del software DEZadiderar; la calidad de impresión puede verse afectada. Le recomendamos actualizar a la última versión y volver a laminar el archivo para obtener la mejor calidad.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>Puede que no quede tinta suficiente para completar la impresión. Si imprime, la calidad del color podría verse afectada</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>Transfiriendo objeto...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>La calidad de impresión puede variar con filamento de terceros</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Parece que usa un tipo de boquilla distinto para imprimir este archivo; la calidad de impresión puede verse afectada. ¿Continuar imprimiendo? 
Tipo de boquilla de los ajustes: (%1) 
Tipo de boquilla actual: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Parece que usa un tipo de boquilla distinto para imprimir este archivo; la calidad de impresión puede verse afectada.
Tipo de boquilla de los ajustes: (%1) 
Tipo de boquilla actual: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>No tiene el material adecuado para imprimir este archivo.(Instalado: %1; necesario: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>No se detecta filamento cargado; cárguelo antes de imprimir.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>No se encuentra el cartucho 1. Instale uno.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>No se encuentra el cartucho 2. Instale uno.  
CÓDIGO DE ERROR:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>Su ajuste no corresponde al material instalado.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>Continuar imprimiendo puede dar resultados inesperados o dañar la impresora.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>Ha instalado recientemente un cartucho de %1.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>Cambie la boquilla y calibre la impresora antes de imprimir.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>Para ahorrar en material, le recomendamos usar PLA estándar con este archivo de impresión.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>No se puede acceder a la impresora. Compruebe que esté encendida y conectada e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>La impresora dejó de responder mientras se enviaba el archivo. Compruebe que esté encendida y conectada e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>Se perdió la conexión con la impresora mientras se enviaba el archivo. Compruebe que esté encendida y conectada e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>Se perdió la conexión con la impresora después de enviar el archivo completo. Es posible que la impresora haya recibido el archivo y empiece a imprimirlo: compruebe la impresora antes de volver a imprimir.</translation>
    </message>
</context>
</TS>
