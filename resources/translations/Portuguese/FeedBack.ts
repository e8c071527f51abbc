<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>O objeto é demasiado pequeno</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>Importar em polegadas</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>O objeto selecionado é pequeno. Pretende ampliá-lo?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．Tamanho original do objeto: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．Escalar automaticamente para (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．Importar em polegadas (escalar para) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>Não foi possível encontrar o ficheiro de imagem ao carregar este modelo.

Verifique se o ficheiro de imagem está na mesma pasta que o ficheiro do modelo 3D (.obj) e o ficheiro de material (.png).
Verifique se o ficheiro de material (.mtl) tem o nome correto do ficheiro de imagem.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - Erro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar nome</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>Não é possível abrir o ficheiro. Inicie sessão com a sua conta DEZadiderar para o abrir. Se não resultar, transfira o ficheiro novamente.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>A área de trabalho será reposta. Pretende guardar agora os objetos atuais?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>Ao guardar neste formato, as informações de textura serão perdidas. Recomendamos guardar o modelo no formato .obj ou .amf. Pretende continuar a guardar neste formato?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>A área de trabalho será reposta.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>Não é possível apresentar o ficheiro selecionado.
O conteúdo do ficheiro está incompleto ou danificado.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>Não é possível guardar no formato %1</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．Tamanho original do objeto: (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．Importar em polegadas (escalar para) (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>O objeto é demasiado grande. Pretende redimensioná-lo automaticamente?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>O perfil já existe. Substituir ou mudar o nome?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>O VOZazaro não encontra ou não consegue validar o ficheiro que está a tentar abrir.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>Não é possível abrir o arquivo selecionado.
Este formato de arquivo não é suportado.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>Não é possível abrir o arquivo selecionado.
O arquivo não pode ser lido. Verifique se ele existe e se você tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>Não é possível abrir o arquivo selecionado.
O arquivo usa partes do seu formato que não são suportadas.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>Não foi possível encontrar o arquivo de materiais (.mtl) ao carregar este modelo.

O modelo é carregado sem as suas cores. Verifique se o arquivo de materiais indicado no arquivo do modelo (.obj) está na mesma pasta que ele.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>Não é possível abrir o arquivo selecionado.
O pacote 3MF não tem a parte do modelo: falta a parte que contém o modelo 3D.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>Não é possível abrir o arquivo selecionado.
Este arquivo não é um arquivo G-code.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>Não é possível abrir %1.
Não existe nenhum arquivo com este nome.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>Não é possível abrir o arquivo selecionado.
Só é possível abrir cenas VRML97 (VRML V2.0). Este arquivo é VRML 1.0 ou Inventor, ou usa nós que o VRML97 não tem.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>Não é possível abrir o arquivo selecionado.
A cena é grande demais: gera mais de 5.000.000 de triângulos, ou seus arquivos ocupam mais de 512 MB.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>Não é possível abrir o arquivo selecionado.
A leitura da cena levou mais de 3 minutos e foi interrompida.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>Não foi possível encontrar um arquivo de imagem desta cena ao carregá-la.

A cena é carregada sem essa imagem. Verifique se cada arquivo de imagem indicado na cena VRML (.wrl) está onde a cena diz, em relação à pasta da própria cena.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>Não é possível abrir o arquivo selecionado.
Os arquivos da cena incluem-se uns aos outros a mais de 8 níveis de profundidade, ou um arquivo inclui-se a si mesmo.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>Não é possível abrir %1.
É um dispositivo, um pipe ou um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>Não é possível abrir o arquivo selecionado.
A cena inclui %1, que é um dispositivo, um pipe ou um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>Não é possível abrir o arquivo selecionado.
Um arquivo incluído pela cena é um dispositivo, um pipe ou um socket, não um arquivo.</translation>
    </message>
</context>
</TS>
