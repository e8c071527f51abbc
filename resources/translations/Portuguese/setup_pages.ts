<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Atualizando o firmware da impressora</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>Selecionar arquivo .bin</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versão atual</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>ATUALIZAR AGORA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REPETIR</translation>
    </message>
    <message>
        <source>What&apos;s New with</source>
        <translation>Novidades de</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Corrigida falha do motor ao imprimir objetos muito grandes&lt;/p&gt;&lt;p&gt;2. Ajustes de temperatura para detalhes pequenos&lt;/p&gt;&lt;p&gt;3. Corrigida a estimativa exibida para objetos menores que 5 mm³&lt;/p&gt;&lt;p&gt;4. Melhoria geral de estabilidade&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>Para garantir o melhor desempenho de impressão, sua impressora será atualizada agora.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;NÃO&lt;/span&gt; desligue a impressora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>O firmware já está atualizado.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pressione &lt;span style=&quot; font-weight:600;&quot;&gt;REPETIR&lt;/span&gt; para baixar o arquivo de atualização novamente. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Falha na atualização do firmware...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Atualização de firmware&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conecte a impressora via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>Baixando o arquivo de atualização…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>Este programa não inclui a imagem de firmware para esta impressora. Prima ATUALIZAR AGORA para escolher um ficheiro de imagem do fabricante da impressora, ou CANCELAR para manter o firmware atual.</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>Pressione INICIAR para começar a calibração.</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>O extrusor está se movendo. Aguarde.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pressione &lt;span style= font-weight:600;&gt; PRÓXIMO&lt;/span&gt; para continuar a calibração.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>Calibração em andamento. Este processo pode levar até 5 minutos.</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Calibração concluída. Pressione o botão B no módulo extrusor para recolher o módulo de detecção.</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Falha na calibração. Pressione o botão B no módulo extrusor para recolher o módulo de detecção.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pressione &lt;span style= font-weight:600;&gt; CONCLUIR&lt;/span&gt; para terminar a calibração.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>Verificando o nivelamento da mesa; este processo pode levar até 5 minutos.</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>Sua impressora está nivelada corretamente e pronta para a próxima impressão.</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>E agora?</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>A mesa de impressão não está bem nivelada, o que pode afetar a qualidade de impressão.</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>Erro de calibração. Os passos indicam 0,0,0, mas ainda há um problema no nivelamento da mesa. Entre em contato com o suporte ao cliente.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pressione&lt;span style= font-weight:600;&gt; RESOLVER PROBLEMAS&lt;/span&gt; para obter mais ajuda.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quando terminar, pressione&lt;span style= font-weight:600;&gt; CONTINUAR&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>O endereço do site de suporte não está definido.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMO</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>CONCLUIR</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>RESOLVER PROBLEMAS</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>AJUSTAR AGORA</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>Pressione INICIAR para começar a calibração.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Ativar o módulo de detecção&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Pressione o botão A no módulo do bico&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>PASSOS</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>Gire cada botão de ajuste o número de passos indicado.
Observação: 1 volta completa (360°) = 4 passos</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>Fraco</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>Valores de calibração</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Tipo de impressora</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Tempo total de impressão</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Tipo de conexão</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>IP Wi-Fi da impressora</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>Endereço MAC Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>Intensidade do sinal Wi-Fi</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>IP Ethernet da impressora</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>Endereço MAC Ethernet</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>Versão WLAN</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>FINISH</source>
        <translation>CONCLUIR</translation>
    </message>
    <message>
        <source>(Need to go home first.)</source>
        <translation>(É preciso ir à origem primeiro.)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>Eixos à origem</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>Sinal sonoro</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>Nivelamento automático</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>ACEITAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
</TS>
