<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>GcodeAdvancedView</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Color Display Mode</source>
        <translation>Modo de visualização de cor</translation>
    </message>
    <message>
        <source>Preview how objects in printer ICC color profile would look like after print.</source>
        <translation>Pré-visualizar o aspeto dos objetos após a impressão com o perfil de cor ICC da impressora.</translation>
    </message>
    <message>
        <source>Layer Display Control</source>
        <translation>Controlo de camadas</translation>
    </message>
    <message>
        <source>Set the range of layers to display.</source>
        <translation>Defina o intervalo de camadas a mostrar.</translation>
    </message>
    <message>
        <source>Show/Hide details</source>
        <translation>Mostrar/ocultar detalhes</translation>
    </message>
    <message>
        <source>Single Layer</source>
        <translation>Camada única</translation>
    </message>
    <message>
        <source>Display layers by object structure.</source>
        <translation>Mostra as camadas por estrutura do objeto.</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Invólucro</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Enchimento</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estrutura</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Bico</translation>
    </message>
    <message>
        <source>Nozzle 1</source>
        <translation>Bico 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>Bico 2</translation>
    </message>
</context>
</TS>
