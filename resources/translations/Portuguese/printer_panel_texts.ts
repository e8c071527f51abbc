<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>Fila de impressão</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>Próximo na fila</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>Uso de filamento</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Tempo de impressão</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>GERENCIAR</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>ATUALIZAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LIMPAR</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB livres</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>Arquivos de imagem (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>Incompatível</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Tempo de impressão</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Para o topo</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>O extrusor está aquecendo; não toque no bico.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>Segure o fio de limpeza com o alicate e passe-o com cuidado pela abertura do bico.
Por segurança, o bico começará a esfriar após 5 minutos.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>Tempo restante:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>CONCLUIR</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR DE NOVO</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>A impressora não confirmou a solicitação. Verifique a impressora e tente novamente.</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diâmetro do bico</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Tempo total de impressão</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo de bico</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>Gravador a laser</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusor</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extrusor 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extrusor 2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>Material de impressão</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>Material restante</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Saiba como melhorar a qualidade de impressão</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Encontre mais modelos 3D online</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>GALERIA ONLINE</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>DICAS DE IMPRESSÃO</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>E agora?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Retire a impressão e pressione o botão correspondente na impressora.</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>O endereço do site de suporte não está definido.</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>O endereço da galeria não está definido.</translation>
    </message>
</context>
</TS>
