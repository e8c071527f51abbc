<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>Falha na criptografia do arquivo de impressão (código %1).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>O arquivo não é um arquivo de impressão ou está incompleto.</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>Não foi possível gravar o arquivo de saída.</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>O arquivo de impressão está danificado ou foi alterado após ser gravado.</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>A biblioteca de criptografia de arquivos de impressão não foi encontrada.</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>Tipo de arquivo de impressão desconhecido.</translation>
    </message>
</context>
</TS>
