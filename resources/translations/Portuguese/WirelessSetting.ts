<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>A impressora está ocupada. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Selecione uma rede</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Selecione uma rede</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Selecione um dispositivo</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           Ocupado por outro dispositivo...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           Recebendo tarefa...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           Recebendo tarefa...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1 não conseguiu se conectar a %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 encontrado</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ Você pode se conectar a este dispositivo no modo AP sem uma rede sem fio existente</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ Seu dispositivo foi definido para o modo Dispositivo

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- É difícil manter seu dispositivo atualizado</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- Não é possível acessar a Internet neste modo</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Seu dispositivo foi definido para o modo AP&lt;/p&gt;&lt;p&gt;- Enquanto estiver conectado a este dispositivo, você não poderá acessar a Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;NÃO&lt;/span&gt; desligue o WiFi Box agora!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Conectar-se ao WiFi Box e à Internet ao mesmo tempo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>OUTRA REDE</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>Modo AP</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>Antes de mudar, tenha em mãos:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>RENOMEAR IMPRESSORA</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONECTAR</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>CONECTAR A NOVA REDE</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>Não é possível conectar a esta rede</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>Conectar-se ao WiFi Box sem uma rede sem fio existente
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Rede conectada (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>Modelo da impressora conectada</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>Conectando ao seu dispositivo...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>Continuar com a configuração?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>CONEXÃO DIRETA (MODO AP)</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP do dispositivo</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Status do dispositivo</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>Insira as informações da rede</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Digite o nome da rede (SSID)</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Digite a senha...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>Atualizar FW</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>COMEÇAR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>Dê um novo nome ao seu dispositivo</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>O nome (SSID) da sua rede sem fio</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>A senha da sua rede sem fio</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>No entanto...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Tipo de IP</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>No modo Dispositivo, você pode:</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>É difícil manter o firmware do WiFi Box atualizado</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>É difícil manter o firmware do WiFi Box atualizado</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>Manter o firmware do WiFi Box atualizado</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>Procurando redes ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>Conexão perdida durante a configuração</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>TAREFAS</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>AVANÇAR</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>MAIS TARDE</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>NÃO, USAR MINHA REDE</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>Porta de rede</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>Status da rede</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Modo de rede</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>Há uma nova atualização disponível</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>Próxima tarefa</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>Nenhuma tarefa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>Verifique sua senha e tente novamente.</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>N/S da impressora</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>MUDAR PARA MODO AP</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Configuração concluída</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostrar configurações avançadas</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Hora do sistema</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>TENTAR NOVAMENTE</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>O nome da rede e a senha só podem conter letras, dígitos e sinais dos alfabetos da Europa Ocidental.</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>Houve um problema ao conectar ao seu dispositivo. Verifique se o dispositivo está próximo e ligado à energia.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ATUALIZAR</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>ATUALIZAR AGORA</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>Conexão USB</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>Atualize seu WiFi Box agora para ter mais desempenho e estabilidade</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>Atualizando o WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo ativo</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623 não conseguiu se conectar a QRTWLAN</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>IP do WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>Endereço IP do WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>Modelo do WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>Nome do WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>SSID do WiFi Box</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Endereço MAC sem fio 2.5GHz</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>SIM, USAR O MODO AP</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>Você está prestes a se conectar a este dispositivo no modo AP. Tem certeza?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>Você está prestes a usar o WiFi Box no modo AP. Tem certeza?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>Você pode usar o WiFi Box no modo AP sem uma rede sem fio existente</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>Não é possível acessar a Internet enquanto estiver conectado ao WiFi Box</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>Não é possível acessar a Internet enquanto estiver conectado ao WiFi Box no modo AP</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>Agora você pode continuar usando seu WiFi Box</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>Seu WiFi Box foi atualizado!</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>O PC está a ligar-se a %1... %2 s</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>Não é possível usar o Wi-Fi do PC: a ferramenta de linha de comandos nmcli do NetworkManager (pacote Debian network-manager) não está instalada.</translation>
    </message>
</context>
</TS>
