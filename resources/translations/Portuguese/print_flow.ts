<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>Precisa de outro bico (%1 mm de diâmetro) para imprimir este ficheiro.</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>Não corresponde</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>O cartucho 1 tem pouco filamento.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>O cartucho 2 tem pouco filamento.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
O cartucho 2 tem pouco filamento.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>Tinta insuficiente, substitua os tinteiros (%1).</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>Parece que este ficheiro foi preparado com uma versão antiga do software DEZadiderar; a qualidade de impressão pode ser afetada. Recomendamos atualizar para a versão mais recente e fatiar novamente o ficheiro para obter a melhor qualidade.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>Pode não haver tinta suficiente para concluir a impressão. Se imprimir, a qualidade da cor pode ser afetada</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>A transferir o objeto...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>A qualidade de impressão pode variar com filamento de terceiros</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Parece que está a usar um tipo de bico diferente para imprimir este ficheiro; a qualidade de impressão pode ser afetada. Continuar a imprimir? 
Tipo de bico nas definições: (%1) 
Tipo de bico atual: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Parece que está a usar um tipo de bico diferente para imprimir este ficheiro; a qualidade de impressão pode ser afetada.
Tipo de bico nas definições: (%1) 
Tipo de bico atual: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>Não tem o material adequado para imprimir este ficheiro.(Instalado: %1; necessário: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>Não foi detetado filamento carregado; carregue o filamento antes de imprimir.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Cartucho 1 não encontrado. Instale um.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Cartucho 2 não encontrado. Instale um.  
CÓDIGO DE ERRO:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>A sua definição não corresponde ao material instalado.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>Continuar a imprimir pode dar resultados inesperados ou danificar a impressora.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>Instalou recentemente um cartucho de %1.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>Troque o bico e calibre a impressora antes de imprimir.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>Para poupar nos custos de material, recomendamos usar PLA normal neste ficheiro de impressão.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>Não foi possível contactar a impressora. Verifique se está ligada e conectada e tente novamente.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>A impressora deixou de responder durante o envio do arquivo. Verifique se está ligada e conectada e tente novamente.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>A conexão com a impressora foi perdida durante o envio do arquivo. Verifique se está ligada e conectada e tente novamente.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>A conexão com a impressora foi perdida depois de o arquivo inteiro ter sido enviado. A impressora pode ter recebido o arquivo e começar a imprimi-lo: verifique a impressora antes de imprimir novamente.</translation>
    </message>
</context>
</TS>
