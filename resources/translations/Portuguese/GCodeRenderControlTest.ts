<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>GCodeRenderControlTest</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Basic control</source>
        <translation>Controlo básico</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Layer display</source>
        <translation>Visualização de camadas</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>Nozzle display</source>
        <translation>Visualização de bicos</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>GCode type display</source>
        <translation>Visualização por tipo de G-code</translation>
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
        <source>High light top layer</source>
        <translation>Realçar a camada superior</translation>
    </message>
    <message>
        <source>Hollow display control</source>
        <translation>Controlo de visualização oca</translation>
    </message>
    <message>
        <source>Remian layer</source>
        <translation>Camadas restantes</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
</TS>
