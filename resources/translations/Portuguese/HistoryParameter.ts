<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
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
        <source>Detail Threshold</source>
        <translation>Limite de detalhe</translation>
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
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--Tipo de suporte</translation>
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
        <source>-- RaftType</source>
        <translation>-- Tipo de jangada</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Folga da jangada</translation>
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
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evitar cruzar partes impressas sem extrudir</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Controle de temperatura em repouso</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Cascas interiores (recuos)</translation>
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
        <translation>Velocidade de casca de raio pequeno (raio &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocidade normal de preenchimento</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Velocidade da superfície superior do enchimento</translation>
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
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- Taxa de extrusão do suporte</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- Ângulo do suporte</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- Densidade da jangada</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- Taxa de extrusão da jangada</translation>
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
        <source>Enable Surface Ironing</source>
        <translation>Ativar alisamento da superfície</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Largura da linha de alisamento</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Velocidade de alisamento</translation>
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
        <source>Seam Corner Preference</source>
        <translation>Preferência de canto da costura</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato do ficheiro</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>Tempo estimado</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensões</translation>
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
        <source>Bed Temperature</source>
        <translation>Temperatura da base</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Temperatura da base na camada inicial</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Alterar temperatura da base a partir de</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura do bico</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>Temperatura do bico na primeira camada</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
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
        <source>rectilinear</source>
        <translation>retilíneo</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>Extrusora 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>HISTÓRICO DE IMPRESSÃO</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>Definições de fatiamento</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>APLICAR À SEGUINTE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>Pré-visualização do modelo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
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
        <source>Retraction</source>
        <translation>Retração</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Taxa de extrusão</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Alisamento da superfície</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Reforço</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>A APLICAR</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>APLICADO</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>Bico1: </translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>Bico2: </translation>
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
        <source>L_EXTRUDER</source>
        <translation>Extrusora</translation>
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
        <source>Smart Hiding</source>
        <translation>Ocultação inteligente</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
</context>
</TS>
