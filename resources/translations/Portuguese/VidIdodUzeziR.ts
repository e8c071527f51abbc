<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>Trabalho concluído</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>Tempo restante (estimado):</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Detalhes do erro</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>Voltar ao painel</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>O trabalho será cancelado se ficar em pausa por mais de 3 minutos.</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>Limpar bico</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>Carregar filamento</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>Descarregar filamento</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Deslocamento Z</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Sem fio</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusora</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>SOLUÇÃO DE PROBLEMAS</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>Mesa aquecida</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extrusora1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>Filamento1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extrusora2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>Filamento2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Fila de impressão</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>A sua impressora está offline. E agora?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>Verifique se a impressora está ligada e conectada a um computador.</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>Por que a minha impressora está offline?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Retire o objeto e pressione o botão da impressora.</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>"E agora?"</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Saiba como melhorar a qualidade de impressão.</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>MAIS DICAS</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>GALERIA ONLINE</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Encontre mais modelos 3D online.</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>Foi detectado um erro na impressora. Reinicie o VOZazaro e a impressora antes de continuar.</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>Ainda com problemas?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>AJUDA</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>Ainda não resolveu?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>CONTATO</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>Atendimento ao cliente:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Código de erro:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>Adicionar WiFi Box (modo AP)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>Nenhuma impressora conectada</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Pronta...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Aquecendo</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>Arrefecendo</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>Arrefecimento concluído</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>Iniciando a impressão</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>Impressão finalizada</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>Concluído...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>Impressão cancelada</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupada</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>Algo está errado...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Atualizando o firmware...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>A impressora encontrou um erro desconhecido (por exemplo, o USB pode ter sido desconectado momentaneamente); reinicie-a antes da próxima tarefa.</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Calculando</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Calibrando</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Detectando...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>Está conectado à WiFi Box, mas ela não está ligada a uma impressora. Verifique se a WiFi Box está ligada por USB à impressora.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>A impressora está ocupada. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>A impressora não confirmou o pedido. Verifique a impressora e tente novamente.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>O endereço da galeria não está definido.</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>O endereço do site de suporte não está definido.</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/pt/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/pt/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
</context>
</TS>
