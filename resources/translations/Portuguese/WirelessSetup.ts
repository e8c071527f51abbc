<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>A impressora está ocupada. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           Procurando rede...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> Aguarde. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tentando conectar...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>OUTRA REDE</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>Modo AP</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>Tentando conectar...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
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
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Rede conectada (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>DESCONECTAR</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Status do dispositivo</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Digite o nome da rede (SSID)</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>Digite o nome da rede (SSID)...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Digite a senha...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Tipo de IP</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>Procurando rede...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>Dê um nome à impressora aqui</translation>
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
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>IP da impressora</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modelo da impressora</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>Procurar e selecionar</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Selecione uma rede</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Configuração concluída</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Iniciar Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>Parar conexão sem fio / Alterar configuração</translation>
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
        <source>This setting did not work.</source>
        <translation>Esta configuração não funcionou.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>Configurações de WiFi</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>O WiFi está desligado</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>Endereço MAC sem fio 2.5GHz</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  Sua impressora agora está configurada para usar WiFi
• O cabo USB já pode ser removido com segurança</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• NÃO desligue o WiFi Box agora!</translation>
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
