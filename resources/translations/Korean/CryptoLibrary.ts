<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>완료되었습니다.</translation>
    </message>
    <message>
        <source>Print-file encryption failed (code %1).</source>
        <translation>인쇄 파일 암호화에 실패했습니다(코드 %1).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not a print file, or it is incomplete.</source>
        <translation>인쇄 파일이 아니거나 불완전한 파일입니다.</translation>
    </message>
    <message>
        <source>The output file could not be written.</source>
        <translation>출력 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The print file is damaged or was changed after it was written.</source>
        <translation>인쇄 파일이 손상되었거나 작성 후 변경되었습니다.</translation>
    </message>
    <message>
        <source>The print-file crypto library is missing.</source>
        <translation>인쇄 파일 암호화 라이브러리가 없습니다.</translation>
    </message>
    <message>
        <source>Unknown print-file type.</source>
        <translation>알 수 없는 인쇄 파일 형식입니다.</translation>
    </message>
</context>
</TS>
