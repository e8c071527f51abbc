<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>Aplicar definição modificada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>Comprar agora</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>Não mostrar mais hoje</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>Foi encontrado um problema no modelo.
Pretende que o VOZazaro repare o objeto automaticamente?</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>Falha no fatiamento.
Verifique o tipo de ficheiro do modelo e tente novamente.</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Limpe a(s) cabeça(s) de impressão.
Recomenda-se limpar o(s) bico(s) da impressora a cada 25 horas de impressão. Pretende fazê-lo agora?

Nota: a manutenção regular do(s) bico(s) é essencial para prolongar a vida útil das cabeças de impressão e garantir a qualidade de impressão.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>Se não pretende imprimir durante 24 horas ou mais, recomendamos que retire o tinteiro da impressora e volte a colocar a tampa. Assim a tinta não seca e dura mais tempo.

Quando voltar a imprimir, não se esqueça de calibrar a máquina depois de reinserir o tinteiro.
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>Tinta insuficiente, substitua os tinteiros (§).</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>Foi encontrado um problema no modelo.
A malha do modelo tem um orifício. Isto pode afetar a qualidade de impressão.</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>Os materiais carregados nos dois extrusores não combinam bem. Tem a certeza de que pretende usar estas definições de material?</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>A altura da camada é demasiado pequena e podem surgir problemas no fatiamento. Continuar?</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>Limpe a(s) cabeça(s) de impressão.</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>Recomenda-se limpar o(s) bico(s) da impressora a cada 25 horas de impressão. Pretende fazê-lo agora?</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>Recomenda-se limpar o(s) bico(s) da impressora a cada 15 horas de impressão. Pretende fazê-lo agora?</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Nota: a manutenção regular do(s) bico(s) é essencial para prolongar a vida útil das cabeças de impressão e garantir a qualidade de impressão.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>Se não pretende imprimir durante 24 horas ou mais, recomendamos que retire o tinteiro da impressora e volte a colocar a tampa. Assim a tinta não seca e dura mais tempo. </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>Para evitar que os tinteiros sequem ao imprimir modelos sem tinta, retire-os e coloque as tampas de proteção. Assim a tinta não seca e dura mais tempo quando não está a ser usada.</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>O G-code contém uma definição de temperatura não suportada</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>Pode imprimir com a nossa definição modificada</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>será alterada para</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>Bico</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>Mesa aquecida</translation>
    </message>
</context>
</TS>
