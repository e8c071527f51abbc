<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>PAINEL</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo ficheiro</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>Clonar objeto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>HISTÓRICO DE IMPRESSÃO</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>Teste de G-code</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>Teste de pré-visualização</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>Selecione uma face para assentar na base de impressão</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>Cancelar a alteração atual e sair.</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>APLICAR &amp;&amp; SAIR</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>Guardar a alteração atual e sair.</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>Alterar a orientação do modelo para a melhor resistência do objeto impresso.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>Aplicar a definição atual e esvaziar a base.</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>Repor a espessura da parede em 0,4 mm.</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>Definir a espessura da parede do objeto (de 0,4 mm até não esvaziar).</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>Decompor</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>Considera as características e a estrutura do modelo para o dividir em várias partes, para uma impressão mais eficiente e maior resistência.</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>por características</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>Divide o modelo em várias peças de volume e forma uniformes, para uma impressão mais eficiente e maior resistência.</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>uniformemente</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>ANALISAR</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>Método de análise</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>Mostrar a distribuição de tensões do objeto selecionado pela análise de secções.</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>Por secções</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>Mostrar a distribuição de tensões do objeto selecionado pelo método dos elementos finitos.</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>MEF:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>Pressão para baixo</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>Pressão superficial</translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>VOZazaro AM</source>
        <translation>VOZazaro AM</translation>
    </message>
    <message>
        <source>VOZazaro ALL</source>
        <translation>VOZazaro ALL</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>Camada única</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>Fora dos limites - redimensione ou mova o(s) objeto(s) na base de impressão</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>Eixo X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Eixo Z</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>Assentar</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>reduzir</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   Escala</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>Converter unidade</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>Rodar modelo automaticamente</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>Roda o modelo para minimizar o material de suporte.</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>Poupança de material</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>Roda o modelo para minimizar os suportes que tocam no modelo.</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta qualidade</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>Selecione qualquer superfície do modelo; o programa roda o modelo automaticamente e usa essa superfície como base.</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>Assentar por face</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>Detetar pontos fracos na estrutura do modelo.</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>Análise de resistência</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>Esvaziar o modelo selecionado e abrir um orifício de escoamento na base</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base oca</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Decomposição</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Gerir impressoras</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Sem ficheiros recentes</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>Mostrar a cores os pontos fracos do modelo.</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>Mostrar pontos fracos</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Mais forte</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Mais fraco</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Libertar</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>PREPARAR</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>Pronto para fatiar</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Definições do bico</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Selecionar impressora</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>Perfis2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Tipo de impressão</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>Avançado.</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Jato de tinta a cores</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Reforço</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Precisa de outro bico (%1 mm de diâmetro) para imprimir este ficheiro.&lt;/p&gt;&lt;p&gt;Troque o bico e calibre a impressora antes de imprimir.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Linha de apoio ao cliente:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site de apoio ao cliente:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>Certifique-se de que a base de impressão está instalada.</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>Tempo de impressão estimado</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>Preparado para</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>Consumo de filamento estimado</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>Consumo estimado do filamento 2</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>Consumo de tinta estimado</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*A quantidade de tinta estimada não inclui a tinta usada na limpeza da cabeça de jato de tinta. </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Custo estimado</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>Filamento bico 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>Filamento bico 2</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>Custo da tinta</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>Se a temperatura ambiente descer abaixo de 25 °C/77 °F, recomendamos aplicar cola em bastão sobre a fita da base.</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>Nivelamento automático ativo - Atenção: o tempo de impressão será superior ao estimado.</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>INFORMAÇÕES DO OBJETO</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Ligado a</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>Consumo de filamento atual</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>Consumo atual do filamento 2</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>Consumo de tinta atual</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato do ficheiro</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>Pré-visualização do modelo</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Versão do ficheiro</translation>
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
        <source>Lightweight</source>
        <translation>Aligeirado</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Densidade de enchimento</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Tipo de enchimento</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>Favo de mel</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Paredes</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>Altura de camada dinâmica</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura de camada</translation>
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
        <source>-- SupportType</source>
        <translation>-- Tipo de suporte</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>retilíneo</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Densidade dos suportes</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Extrusor dos suportes</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Limiar de saliência</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Distância dos suportes</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Alargar suportes</translation>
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
        <source>System Fan</source>
        <translation>Ventoinha do sistema</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>Ventoinha lateral do bico</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Tipo de bico</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Câmara</translation>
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
        <translation>Alisamento de superfície</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Velocidade de alisamento</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Largura de linha de alisamento</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Limiar de detalhe</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>Parede de limpeza do bico</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- Posição horizontal (eixo X)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- Posição vertical (eixo Y)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Deteção de pontes</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Razão de extrusão das pontes</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Razão de extrusão do enchimento de parede</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Controlo de temperatura em repouso</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Temperatura da base</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Temperatura da base na primeira camada</translation>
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
        <source>Nozzle First Layer Temperature</source>
        <translation>Temperatura do bico na primeira camada</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>Recuo do jato de tinta a cores</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>Espessura do jato de tinta a cores</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>Ajustar quantidade de tinta (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>Ajustar quantidade de tinta (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>Ajustar quantidade de tinta (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>Ajustar quantidade de tinta (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>Redimensionar parede de limpeza</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--Tamanho da parede de limpeza</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>Percentagem de sobreposição do enchimento</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>Sobreposição do enchimento</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Espessura de parede normal</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Espessura de parede superior</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Espessura de parede inferior</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Razão de extrusão das pontes</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>Largura de linha do enchimento</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>Largura de linha da parede</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>Largura de linha superior/inferior</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>Razão de largura da linha da primeira camada</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Velocidade de parede normal</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Velocidade de parede de superfície</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Velocidade de parede de raio pequeno (raio &lt; 6,5 mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Velocidade de enchimento normal</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Velocidade de enchimento superior</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Velocidade de enchimento sólido</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Velocidade de impressão das pontes</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Velocidade de deslocação sem impressão</translation>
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
        <source>--Enable Support Base</source>
        <translation>--Ativar base de suporte</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Tipo de suporte</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Densidade dos suportes</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--Velocidade dos suportes</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Limiar de saliência</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Razão de extrusão dos suportes</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Distância dos suportes</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Ângulo dos suportes</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Alargar suportes</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Extrusor dos suportes</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--Área de peças pequenas para suportes</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Tipo de jangada</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Densidade da jangada</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Distância da jangada</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Razão de extrusão da jangada</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--Alargar jangada</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--Forma da jangada</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>Velocidade de reposição após retração</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Limiar de ativação (deslocação mínima)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>Levantar o bico apenas ao passar sobre objetos impressos</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Levantar o bico na retração</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Filamento extra após deslocação &lt; retração</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Retrair no início de cada camada</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Desativar retração dentro do perímetro atual</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Razão de extrusão da parede</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Razão de extrusão do enchimento</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>Razão de extrusão do enchimento superior</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>Razão de extrusão do enchimento sólido</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Velocidade de alisamento</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Largura de linha de alisamento</translation>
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
        <source>Fan Control</source>
        <translation>Controlo das ventoinhas</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>Ventoinha de arrefecimento</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>Velocidade da ventoinha de arrefecimento</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>Altura para ligar a ventoinha</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>Camada para ligar a ventoinha</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Evitar peças impressas ao deslocar sem extrusão</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>Posição da costura</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>Recuo horizontal</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>Recuo horizontal de orifícios</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>Ajuste automático nas junções</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>Calibração automática da base</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>Densidade do enchimento interior, de 0% a 100%.</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>Temperatura de impressão do bico 1</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>Temperatura do bico</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>A temperatura a que o bico 1 imprime a primeira camada. Com alguns filamentos, a primeira camada tem de ser impressa mais quente para aderir bem à base.</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>Temperatura do bico na primeira camada</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>Temperatura de impressão do bico 2</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>Temperatura do bico 2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>A temperatura a que o bico 2 imprime a primeira camada. Com alguns filamentos, a primeira camada tem de ser impressa mais quente para aderir bem à base.</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>Temperatura do bico 2 na primeira camada</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>Temperatura de aquecimento da base</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>Temperatura da base para cada camada.</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Temperatura da base aquecida</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>Alterar a temperatura inicial da base para melhorar a aderência do modelo e reduzir o empeno.</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>Alterar a temperatura da base na primeira camada para melhorar a aderência do modelo e reduzir o empeno.</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Temperatura da base na primeira camada</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>Alterar a temperatura da base a partir da camada indicada.</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>aligeirado 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>aligeirado 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>Sólido e estável, com resistência adequada à maioria dos modelos. Modelos grandes e arredondados (no modo oco e aligeirado) poupam material e tempo.</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>Ativar aligeiramento</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>A densidade de enchimento no interior do objeto. Quanto maior, mais resistente é o objeto, mas aumentam também o consumo de filamento e o tempo de impressão.</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>O padrão da estrutura de enchimento. O retilíneo é mais rápido mas menos resistente. O favo de mel e a espiral são mais lentos mas mais resistentes. Os círculos concêntricos são menos resistentes, mas com materiais transparentes não mostram as linhas de enchimento nos lados.</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Define, com base no diâmetro do bico, a razão de sobreposição entre enchimento e parede exterior, para que fiquem bem ligados e haja menos buracos.</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Define, com base no diâmetro do bico, a sobreposição (em mm) entre enchimento e parede exterior, para que fiquem bem ligados e haja menos buracos.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grossa</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>Calcula a altura de camada com base no ângulo entre camadas. Quanto maior o ângulo, menor a altura de camada e maior o número de camadas.</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>A altura de cada camada. Quanto maior, mais rápida a impressão e menor o detalhe.</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>A altura de impressão da primeira camada. Normalmente maior do que as restantes, para o objeto aderir melhor à base.</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>A espessura horizontal da parede exterior. Quanto mais grossa, mais resistente é o objeto, mas aumentam também o consumo de filamento e o tempo de impressão.</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 camadas</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>A espessura superior da parede na vertical. Se o enchimento for escasso ou inexistente, uma camada superior mais grossa evita que o topo abata.</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>A espessura inferior da parede na vertical</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 camadas</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>A velocidade geral de impressão. Em geral, quanto mais baixa, melhor a qualidade.</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>O comprimento de retração do filamento. Um comprimento adequado evita fios.</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>A velocidade das retrações.</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>A velocidade de impressão da parede exterior. Aumentá-la imprime mais depressa, mas pode reduzir a qualidade.</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>A velocidade de impressão da linha mais exterior da parede. Ajuste-a para afinar o aspeto exterior.</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>A velocidade de impressão da parede com raio inferior a 6,5 mm. Normalmente mais lenta do que o resto; as peças pequenas têm assim mais tempo para arrefecer e deformam-se menos.</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>A velocidade de impressão do enchimento interior</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>A velocidade de impressão da última camada superior</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>A velocidade de impressão do enchimento nas camadas superiores e inferiores.</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>A velocidade de impressão das pontes; ajuste-a ao filamento para evitar que abatam.</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>A velocidade de deslocação do bico sem extrusão. Demasiado rápida pode fazer vibrar a impressora; demasiado lenta pode deixar fios.</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>A velocidade de impressão da primeira camada, normalmente mais lenta, para melhor aderência à base.</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>A velocidade de retração do filamento; ajuste-a ao filamento para evitar fios.</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>A velocidade de reposição do filamento após uma retração</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>Ao imprimir a camada superior, o bico quente volta a passar à mesma altura sobre a superfície para a alisar melhor.</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Ativar alisamento de superfície</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>A velocidade do bico durante o alisamento</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>Velocidade de alisamento</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>O espaçamento das linhas de alisamento. Quanto menor, mais densas as passagens; quanto maior, mais espaçadas.</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>Largura de linha de alisamento</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>Quanto menor o limiar de detalhe, mais fina a impressão, sem ultrapassar o detalhe da imagem original.</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>Imprimir uma parede para limpar o plástico em excesso antes de trocar de bico.</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>Definir o ângulo da parede de limpeza.</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>Ângulo da parede</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>Set the X axis position of the cleaning wall</source>
        <translation>Definir a posição X da parede de limpeza</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>Posição horizontal (eixo X)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>Definir a posição Y da parede de limpeza</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>Posição vertical (eixo Y)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>Definir a dimensão X da parede de limpeza</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>Largura da parede</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>Definir a dimensão Y da parede de limpeza</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>Profundidade da parede</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>Parede de limpeza do bico 1</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>Parede de limpeza do bico 2</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>Ativa a deteção de saliências e pontes para que as pontes abatam menos. Uma ponte fica suspensa no meio e só se apoia nas extremidades.</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>A razão de extrusão ao imprimir pontes. Ajuste-a à temperatura e ao filamento para reduzir o abatimento.</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>Razão de extrusão das pontes</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>Com dois extrusores, o controlo de temperatura em repouso mantém pré-aquecido o bico que não está em uso. Recomendado para objetos grandes.</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>Extrusor dos suportes</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>Imprime suportes adicionais para sustentar as partes salientes. Servem apenas durante a impressão e são removidos no fim.</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>Ativar suportes</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>Definir a densidade da camada inferior para 100% para reforçar os suportes.</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>Ativar base de suporte</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>O padrão dos suportes. O retilíneo é o mais comum e fácil de remover, o contorno reto serve para grandes superfícies planas salientes e o favo de mel é resistente e rasga menos ao remover.</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>Tipo de suporte</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>A densidade dos suportes. Mais densidade torna-os mais estáveis, mas mais difíceis de remover.</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>Densidade dos suportes</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>Área de peças pequenas para suportes</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>A velocidade de impressão dos suportes. Recomenda-se uma velocidade mais baixa para aderirem bem ao modelo.</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>Velocidade dos suportes</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>O ângulo a partir do qual são gerados suportes. Se o ângulo entre a superfície saliente e o eixo Z exceder este valor, a superfície é suportada. Com 0, todas as superfícies salientes são suportadas; com 90, nenhuma.</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>Limiar de saliência</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>Definir a razão de extrusão dos suportes</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>Razão de extrusão dos suportes</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>A distância horizontal entre suporte e objeto. Mais distância facilita a separação; menos distância evita o abatimento.</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>Distância dos suportes</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>Definir o ângulo de impressão dos suportes</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>Ângulo dos suportes</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>Os suportes são alargados na horizontal para que os objetos que só assentam neles caiam menos facilmente.</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>Alargar suportes</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>Define a área de peças pequenas para suportes. Se a área do objeto for menor ou igual, os suportes tratam-no como peça pequena.</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>Área de peças pequenas para suportes</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>É impressa uma base sob o objeto. Útil para formas que aderem mal à base de impressão</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Ativar jangada</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>O padrão da base. A retilínea é mais estável; a em grelha separa-se mais facilmente do objeto e da base.</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>Tipo de jangada</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>Mais densidade melhora a aderência da jangada</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Densidade da jangada</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>A distância vertical entre a base e o objeto. Quanto menor, mais firme a ligação; quanto maior, mais fácil separar a base.</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>Distância da jangada</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>Definir a razão de extrusão da jangada</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>Razão de extrusão da jangada</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>Alarga a jangada para que os lados curtos do objeto adiram melhor à base.</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>Alargar jangada</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>A forma da jangada</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>Forma da jangada</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>Polígono convexo</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>Imprime uma aba à volta da base do objeto, que adere à base de impressão.</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Ativar aba</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>A largura da aba (quanto a camada inferior se estende para fora). Quanto maior, melhor o objeto adere à base.</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>Largura da aba</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>A retração só começa se a deslocação for suficientemente longa. Um limiar maior evita que o motor de alimentação desgaste o filamento com retrações a mais, mas podem surgir fios.</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>Em cada camada, o bico passa automaticamente por cima dos objetos impressos para não lhes tocar e preservar a qualidade.</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>Levantar o bico apenas ao passar
sobre objetos impressos</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Força uma retração em cada movimento em Z.</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>Levanta o bico durante a retração. Em alguns casos reduz os fios.</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>Após a retração, o filamento volta a avançar com um acréscimo. Se faltar filamento no início de um percurso, o acréscimo é aumentado.</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>O filamento é retraído no início de cada camada, reduzindo gotas na mudança de camada.</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Os movimentos dentro do mesmo contorno não são retraídos, para não desgastar o filamento. Podem, no entanto, surgir fios.</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>Desativar a retração após imprimir a parede exterior de cada camada.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>Ajusta a quantidade de filamento da parede exterior. Se se deformar por excesso de extrusão, reduza-a; se surgirem pequenas fissuras, aumente-a.</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>Ajusta a extrusão do enchimento de paredes finas. Um enchimento com uma única largura de percurso é um enchimento de parede fina.</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>Ajusta a quantidade de filamento do enchimento. Reduzi-la poupa filamento e evita pequenos relevos na junção com a parede, mas reduzi-la demasiado enfraquece o objeto ou faz o topo abater.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>Ajusta a quantidade de filamento da camada superior do objeto.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>Ajusta a quantidade de filamento das camadas superiores e inferiores do objeto.</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Só parede</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Só enchimento</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 camadas</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>Camadas de reforço pelo bico 2 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>Ligar/desligar a ventoinha.
Melhora a qualidade de impressão arrefecendo ou aquecendo.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>Gera ar quente durante a impressão para evitar fissuras ou empeno</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>Acelera o arrefecimento e a solidificação durante a impressão para evitar que o objeto descaia</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>Ventoinha de aquecimento</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>Ventoinha de aquecimento do bico</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>Gera ar quente durante a impressão para evitar fissuras</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>Ventoinha de arrefecimento do bico</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>A velocidade das ventoinhas de arrefecimento.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>Ligar a ventoinha quando a impressão atingir a altura indicada.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>Ligar a ventoinha quando a impressão atingir a camada indicada.</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>Ao deslocar-se, o bico contorna as peças impressas da mesma altura. Evita deformá-las ao atravessá-las, mas o desvio aumenta o tempo de impressão.</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>Definir o recuo de cada forma de camada interior</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>Define a compensação de cada forma de camada do objeto. Um valor positivo aumenta a forma e um negativo reduz.</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>Define a compensação de cada camada do objeto. Um valor positivo aumenta o orifício e um negativo reduz.</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>Ativar para imprimir mais depressa.</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>A aceleração ao imprimir paredes.</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>Aceleração das paredes</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>A aceleração ao imprimir a superfície das paredes.</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>Aceleração da superfície das paredes</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>A aceleração ao imprimir o enchimento.</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>Aceleração do enchimento</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>Nas junções de contorno, ajusta automaticamente a extrusão, a aceleração e a desaceleração.</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>Calibrar automaticamente a base depois de aquecida.</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>A largura horizontal de uma linha de enchimento</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>A largura horizontal de uma linha de parede</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>A largura horizontal das linhas superiores/inferiores</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>O multiplicador de largura das linhas da primeira camada. Aumentá-lo melhora a aderência à base.</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-Paredes antes do enchimento: para arestas exteriores mais precisas, imprime-se primeiro a parede e depois o enchimento.&lt;/p&gt;&lt;p&gt;-Enchimento antes das paredes: para uma ligação mais firme entre parede e enchimento, imprime-se primeiro o enchimento. Com poucas paredes, o padrão de enchimento pode transparecer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>Ordem de impressão</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>Paredes antes do enchimento</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>Enchimento antes das paredes</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>A distância de recuo do jato de tinta a cores em relação à superfície.
Aproximar o ponto de tinta do contorno aumenta a saturação. Uma distância adequada também reduz manchas e desbotamento.</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>A espessura da cor impressa na superfície. Aumentá-la melhora a saturação.</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>Ajustar a quantidade de tinta (C).</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>Ajustar a quantidade de tinta (M).</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>Ajustar a quantidade de tinta (Y).</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>Ajustar a quantidade de tinta (K).</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>Ajustar o tamanho da parede de limpeza do jato de tinta a cores.</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>Dimensões da parede de limpeza do jato de tinta a cores. Uma parede maior é mais resistente.</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>Tamanho da parede de limpeza</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>Diâmetro do bico</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>Tipo de bico</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>Configuração do bico 2</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>Modelo do bico 2</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>Com o jato de tinta a cores ativo, o filamento em excesso é raspado automaticamente do extrusor e forma uma parede de limpeza.</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>Impressão a cores (com parede de limpeza do bico)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>Impressão sincronizada</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>Ajustar a qualidade da cor</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>Qualidade da cor</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>Impressão mais rápida ou com poupança de tinta</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>Adequado para impressão geral</translation>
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
        <source>layers</source>
        <translation>camadas</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>Altura de camada %1, recomendam-se %2 camadas. (1~%3 camadas)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>Altura de camada %1, recomendam-se %2 camadas. (0~%3 camadas)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>Retilíneo (impressão rápida mas baixa resistência)
Favo de mel (resistência média)
Giroide (alta resistência)
Celular (alta resistência)
Concêntrico (para filamento flexível)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>Versão do firmware &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>Versão do firmware &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>Versão do firmware &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>Versão do firmware &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>Versão do firmware &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>Versão do firmware &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>Versão do firmware &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>Versão do firmware &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>Versão do firmware &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>Versão do firmware &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>Versão do firmware &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>Versão do firmware &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>Altura de camada2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>Densidade de enchimento2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>Paredes2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>Velocidade de impressão2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Temperatura2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>Comprimento de retração2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>Velocidade de retração2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>Tipo de enchimento2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>Coloca as costuras o mais perto possível das reentrâncias do contorno.</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>Distribui as costuras aleatoriamente.</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>O(s) objeto(s) e a parede de limpeza sobrepõem-se. Redimensione ou mova o(s) objeto(s).</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>A processar...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Adicionar ficheiro</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Guardar como (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>A guardar o ficheiro...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Não foi possível guardar o ficheiro de impressão em %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>A fatiar</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>Não foi possível esvaziar o modelo. O fatiamento foi interrompido.</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>O firmware da impressora está sendo gravado. O programa será fechado quando terminar.</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>O arquivo está sendo salvo. O programa será fechado quando terminar.</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>O arquivo não foi salvo. O programa continua aberto.</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>Uma impressão está sendo enviada para a impressora. Aguarde até que seja enviada ou cancele-a.</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>Não foi possível criar o enchimento celular. O fatiamento foi interrompido.</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-Retângulo: usa-se como jangada uma área retangular obtida da forma da primeira camada.&lt;/p&gt;&lt;p&gt;-Polígono convexo: usa-se como jangada uma área de polígono convexo obtida da forma da primeira camada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>A distância de recuo do jato de tinta a cores em relação à superfície.
Aproximar o ponto de tinta do contorno aumenta a saturação. Uma distância adequada também reduz manchas e desbotamento. </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>A velocidade de reposição do filamento após uma retração</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 camadas</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>É impressa uma base retangular sob o objeto. Útil para formas que aderem mal à base de impressão</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>Ajustar a posição das costuras nos contornos do modelo.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>Gera ar quente durante a impressão para evitar fissuras</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>Ajuda o arrefecimento durante a impressão para evitar encravamentos do filamento</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>Acelera o arrefecimento e a solidificação durante a impressão para evitar que o objeto descaia</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>A temperatura a que o bico 2 imprime a primeira camada. Com alguns filamentos, a primeira camada tem de ser impressa mais quente para aderir bem à base.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>COBRE</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Aço inoxidável</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>Aço endurecido</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>Aço endurecido alta temp.</translation>
    </message>
</context>
</TS>
