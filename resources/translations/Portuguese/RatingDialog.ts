<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RatingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Document your print by dragging an image here</source>
        <translation>Documente a impressão arrastando uma imagem para aqui</translation>
    </message>
    <message>
        <source>Was your last print successful?</source>
        <translation>A sua última impressão foi bem-sucedida?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Rate your last print</source>
        <translation>Avalie a sua impressão</translation>
    </message>
    <message>
        <source>Leave a note...</source>
        <translation>Deixar uma nota...</translation>
    </message>
    <message>
        <source>How did you feel about your last print?</source>
        <translation>O que achou da sua última impressão?</translation>
    </message>
    <message>
        <source>Upload Model Snapshot</source>
        <translation>Carregar foto do modelo</translation>
    </message>
    <message>
        <source>Select from computer</source>
        <translation>Selecionar do computador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Deixar um comentário</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Why Was it not successful?</source>
        <translation>Porque não foi bem-sucedida?</translation>
    </message>
    <message>
        <source>leave a comment here</source>
        <translation>deixe um comentário aqui</translation>
    </message>
    <message>
        <source>Print Setting</source>
        <translation>Definições de impressão</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato do arquivo</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Versão do arquivo</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Tipo de impressora</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Densidade de preenchimento</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Tipo de preenchimento</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Cascas</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura da camada</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Altura da primeira camada</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocidade de impressão</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>-- Support Type</source>
        <translation>-- Tipo de suporte</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Densidade do suporte</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Extrusora de suporte</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Limite de saliência</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Folga do suporte</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Estender suportes</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Jangada</translation>
    </message>
    <message>
        <source>-- Raft Type</source>
        <translation>-- Tipo de jangada</translation>
    </message>
    <message>
        <source>-- Raft Gap</source>
        <translation>-- Distância da jangada</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Aba</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--Largura da aba</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Diâmetro do bico</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo de bico</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>Comprimento de retração</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Velocidade de retração</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation>Alisamento da superfície</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Velocidade de alisamento</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Largura da linha de alisamento</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Temperatura da mesa na primeira camada</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Temperatura da mesa aquecida</translation>
    </message>
    <message>
        <source>Change Bed Temperature At Specific Layer</source>
        <translation>Alterar temp. da base</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura do bico</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>Temperatura do bico na primeira camada</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Velocidade de enchimento superior</translation>
    </message>
    <message>
        <source>Bottom Surface</source>
        <translation>Superfície inferior</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Limite de detalhe</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evitar cruzar partes impressas sem extrudir</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Detecção de pontes</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Taxa de extrusão das pontes</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Controle de temperatura em repouso</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Paredes interiores (recuos)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Velocidade normal das cascas</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Velocidade da superfície das cascas</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>Velocidade de parede de raio pequeno (raio &lt; 6,5 mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocidade normal de preenchimento</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Velocidade de preenchimento sólido</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Velocidade de impressão de pontes</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Velocidade de deslocamento sem impressão</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Velocidade da camada inferior</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Ajuste automático de velocidade para peças pequenas</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Extrusora de suporte</translation>
    </message>
    <message>
        <source>--Raft Type</source>
        <translation>--Tipo de jangada</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>Retilíneo</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Densidade da jangada</translation>
    </message>
    <message>
        <source>--Raft Gap</source>
        <translation>--Distância da jangada</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Razão de extrusão da jangada</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Densidade do suporte</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Limite de saliência</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Razão de extrusão dos suportes</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Folga do suporte</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Ângulo dos suportes</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Estender suportes</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retração</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Limite de ativação (deslocamento mínimo)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Elevação do bico na retração</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Filamento extra após deslocamento &lt; retração</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Retrair no início de cada camada</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Desativar retração no perímetro atual</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Taxa de extrusão</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Taxa de extrusão da casca</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Taxa de extrusão do preenchimento da casca</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Taxa de extrusão do preenchimento</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Alisamento da superfície</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Velocidade de alisamento</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Largura da linha de alisamento</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Reforço</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Ativar reforço</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Tipo de reforço</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>Camadas normais pelo bico 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Camadas de reforço pelo bico 2</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APLICAR À PRÓXIMA IMPRESSÃO</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>HISTÓRICO DE IMPRESSÃO</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Impresso em </translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecionar uma imagem</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Não é possível carregar %1: %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Oco</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>Grossa</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Retilíneo</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Favo de mel</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>Giroide</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concêntrico</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>Seguir contorno</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Extrusora</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>camadas</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Só parede</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Só enchimento</translation>
    </message>
</context>
</TS>
