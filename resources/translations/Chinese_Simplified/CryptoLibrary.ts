<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>打印文件加密失败 (代码 %1)。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>该文件不是打印文件，或文件不完整。</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>无法写入输出文件。</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>打印文件已损坏，或在写入后被修改。</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>缺少打印文件加密库。</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>未知的打印文件类型。</translation>
    </message>
</context>
</TS>
