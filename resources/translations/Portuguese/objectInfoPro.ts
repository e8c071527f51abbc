<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>objectInfoPro</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>INFORMAÇÕES DO OBJETO</translation>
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
        <source>Model Preview</source>
        <translation>Pré-visualização do modelo</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Versão do arquivo</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo de bico</translation>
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
        <source>Nozzle Diameter</source>
        <translation>Diâmetro do bico</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>Ventoinha do sistema</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <source>Retraction</source>
        <translation>Retração</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Taxa de extrusão</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Temperatura da mesa aquecida</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Temperatura da mesa na primeira camada</translation>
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
        <source>Layer Height</source>
        <translation>Altura da camada</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Altura da primeira camada</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Espessura da casca normal</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Espessura da casca superfície superior</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Espessura da casca superfície inferior</translation>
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
        <source>Shells Normal</source>
        <translation>Velocidade normal das cascas</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Velocidade da superfície das cascas</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Velocidade das cascas de raio pequeno (raio &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocidade normal de preenchimento</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Velocidade de preenchimento da superfície superior</translation>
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
        <source>Retract Speed</source>
        <translation>Velocidade de retração</translation>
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
        <source>Raft</source>
        <translation>Jangada</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Tipo de jangada</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Folga da jangada</translation>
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
        <source>--SupportType</source>
        <translation>--Tipo de suporte</translation>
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
        <source>--Supports Gap</source>
        <translation>--Folga do suporte</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Estender suportes</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>Comprimento de retração</translation>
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
        <source>Shells</source>
        <translation>Cascas</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocidade de impressão</translation>
    </message>
    <message>
        <source>-- SupportType</source>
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
        <source>-- RaftType</source>
        <translation>-- Tipo de jangada</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Folga da jangada</translation>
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
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Taxa de extrusão das pontes</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>Favo de mel</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>camadas</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Oco</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>Alta</translation>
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
        <source>B_YES</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>Não</translation>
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
        <source>L_EXTRUDER</source>
        <translation>Extrusora</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusora</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>Retilíneo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>Seguir contorno</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Favo de mel</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Retilíneo</translation>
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
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Rápida</translation>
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
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>Extrusor 1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Low(10%)</source>
        <translation>Baixa (10%)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>retilíneo</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>.3w</source>
        <translation>.3w</translation>
    </message>
    <message>
        <source>0.3</source>
        <translation>0.3</translation>
    </message>
    <message>
        <source>0.4</source>
        <translation>0.4</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>REDEzuzaru V1.0.1</source>
        <translation>REDEzuzaru V1.0.1</translation>
    </message>
    <message>
        <source>Vorevoz wispTrail</source>
        <translation>Vorevoz wispTrail</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
</context>
</TS>
