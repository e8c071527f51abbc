<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>列印檔案加密失敗 (代碼 %1)。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>該檔案不是列印檔案，或檔案不完整。</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>無法寫入輸出檔案。</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>列印檔案已損壞，或在寫入後遭到修改。</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>缺少列印檔案加密程式庫。</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>未知的列印檔案類型。</translation>
    </message>
</context>
</TS>
