<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Not sliced: a model lies outside the print area.</source>
        <translation>未切片：有模型位於列印區域之外。</translation>
    </message>
    <message>
        <source>Not sliced: press PREPARE again once it is lit.</source>
        <translation>未切片：請在 PREPARE 亮起後再次按下。</translation>
    </message>
    <message>
        <source>Slicing - Complete</source>
        <translation>切片 - 完成</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在準備...</translation>
    </message>
    <message>
        <source>VOZazaro 1- 3w Encrypted Error</source>
        <translation>VOZazaro 1- 3w 加密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro 2- 3w Encrypted Error</source>
        <translation>VOZazaro 2- 3w 加密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro 3- 3w Encrypted Error</source>
        <translation>VOZazaro 3- 3w 加密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro4 - 3w Encrypted Error</source>
        <translation>VOZazaro4 - 3w 加密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro 5- 3w Encrypted Error</source>
        <translation>VOZazaro 5- 3w 加密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro 6- 3w Encrypted Error</source>
        <translation>VOZazaro 6- 3w 加密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro 7- 3w Encrypted Error</source>
        <translation>VOZazaro 7- 3w 加密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Finish</source>
        <translation>VOZazaro - 3w 解密完成</translation>
    </message>
    <message>
        <source>VOZazaro - 3w Decrypt Error</source>
        <translation>VOZazaro - 3w 解密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro 8- 3w Encrypt Error</source>
        <translation>VOZazaro 8- 3w 加密錯誤</translation>
    </message>
    <message>
        <source>VOZazaro 9- 3w Encrypted Finish</source>
        <translation>VOZazaro 9- 3w 加密完成</translation>
    </message>
    <message>
        <source>VOZazaro 10- 3w Encrypted Error</source>
        <translation>VOZazaro 10- 3w 加密錯誤</translation>
    </message>
</context>
</TS>
