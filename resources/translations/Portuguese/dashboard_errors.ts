<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>Central de atendimento：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Site de atendimento：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>Erro de aquecimento.
Desligue a impressora e entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>Erro de aquecimento.
Desligue a impressora e entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>Erro de aquecimento.
Desligue a impressora e entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>Erro de aquecimento.
Desligue a impressora e entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>Erro de aquecimento.
Desligue a impressora e entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>Erro de aquecimento.
Desligue a impressora e entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>Erro no cartucho 1
Remova o cartucho e instale-o novamente.
Se o erro persistir, entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>Erro no cartucho 2
Remova o cartucho e instale-o novamente.
Se o erro persistir, entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>Erro no cartucho 1
Remova o cartucho e instale-o novamente.
Se o erro persistir, entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>Erro no cartucho 2
Remova o cartucho e instale-o novamente.
Se o erro persistir, entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Cartucho 1 não encontrado. Instale um cartucho.
CÓDIGO DE ERRO: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Cartucho 2 não encontrado. Instale um cartucho.
CÓDIGO DE ERRO: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>Não há mais filamento no cartucho 1. Substitua o cartucho 1 antes de imprimir.
CÓDIGO DE ERRO: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>Não há mais filamento no cartucho 2. Substitua o cartucho 2 antes de imprimir.
CÓDIGO DE ERRO: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>Erro no motor da impressora (eixo X)
Se o erro persistir, entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>Erro no motor da impressora (eixo Y)
Se o erro persistir, entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>Erro no motor da impressora (eixo Z)
Se o erro persistir, entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>Erro de memória. Entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>A tampa superior da impressora está aberta. Feche a tampa superior.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>A porta frontal da impressora está aberta. Feche a porta frontal.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>Não é possível ler/gravar a memória flash.
CÓDIGO DE ERRO: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>Não é possível ler/gravar a memória do extrusor.
CÓDIGO DE ERRO: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>Módulo extrusor incompatível
Desligue a impressora, instale um módulo extrusor compatível e ligue a impressora novamente.
Se o erro persistir, entre em contato com a assistência técnica.
Código de erro: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>Erro na impressora.
CÓDIGO DE ERRO: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>Erro na atualização do firmware.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>Filamento emperrado! Verifique o extrusor 1 e limpe o bico.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>Filamento emperrado! Verifique o extrusor 2 e limpe o bico.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>Erro de armazenamento.
Desligue a impressora e entre em contato com a assistência técnica.
CÓDIGO DE ERRO: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>O cartucho 1 não está instalado corretamente.
Reinstale o cartucho 1 na impressora (&quot;Unload Filament&quot; e depois &quot;Load Filament&quot;).
Se o erro persistir, entre em contato com a assistência técnica.</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>O cartucho 2 não está instalado corretamente.
Reinstale o cartucho 2 na impressora (&quot;Unload Filament&quot; e depois &quot;Load Filament&quot;).
Se o erro persistir, entre em contato com a assistência técnica.</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>O arquivo pode ser impresso por:</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>Erro de memória; cancele a tarefa e tente novamente.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>Cartão SD não encontrado; a impressão foi cancelada.
Insira o cartão SD que acompanha a impressora e tente novamente.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>O cartucho 1 está acabando; substitua-o por um novo, se houver.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>O cartucho 2 está acabando; substitua-o por um novo, se houver.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>O cartucho 1 é inválido ou está danificado. Substitua o cartucho 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>O cartucho 2 é inválido ou está danificado. Substitua o cartucho 2.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>O cartucho 1 está com pouco filamento.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>O cartucho 2 está com pouco filamento.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>Não há mais filamento no cartucho 1. Substitua o cartucho 1 imediatamente.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>Não há mais filamento no cartucho 2. Substitua o cartucho 2 imediatamente.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>Foi detectado um erro na WiFi Box. Reinicie o VOZazaro e a WiFi Box antes de continuar.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>Tempo de aquecimento do ventilador esgotado.
CÓDIGO DE ERRO: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>Temperatura de aquecimento do ventilador anormal.
CÓDIGO DE ERRO: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>Atualizando o firmware da impressora.
Não desligue a impressora agora!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>CONSULTE O GUIA DO USUÁRIO &amp; www.vozazaro.example sobre o problema 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>Digitalização em andamento; tente novamente quando a tarefa atual terminar.</translation>
    </message>
</context>
</TS>
