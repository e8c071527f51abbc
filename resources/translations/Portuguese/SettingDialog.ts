<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Definições de privacidade</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>Permitir o envio de estatísticas de utilização e da impressora para a DEZadiderar para melhorar os nossos produtos e serviços.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>Posição automática</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>Importar objeto(s) com posição automática</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>A definição só pode ser alterada com a área de trabalho vazia.</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>Assentamento automático</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>Redução automática de facetas</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>Ativar a redução quando as facetas do modelo excederem</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>facetas</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>Reparação automática</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>Ativar a reparação automática ao importar objetos.</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>Filamento do bocal 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>Filamento do bocal 2</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>Custo por metro</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>Preço da tinta</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
</context>
</TS>
