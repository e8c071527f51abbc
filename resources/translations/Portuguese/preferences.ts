<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(Offline)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(Nenhuma impressora ligada)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Nenhuma impressora ligada</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pol.</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>Bocal 01 (esquerdo)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>Bocal 02 (direito)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>Perfil de material (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>Perfil de material (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Taxa de extrusão</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retração</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Alisamento da superfície</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>esquerdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>direito</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Oco</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>Alto detalhe</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>Modo oco</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>Nenhum bocal encontrado. Instale o bocal e tente novamente.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>A impressora está ocupada. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>Cartão SD não encontrado; a impressão foi cancelada. Insira o cartão SD fornecido com a impressora e tente novamente.</translation>
    </message>
</context>
</TS>
