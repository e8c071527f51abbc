<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>物件過小</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>以英吋匯入</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>所選物件較小。是否將其放大？</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．物件原始尺寸：%1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．自動縮放至 (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．以英吋匯入（縮放至）%1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>載入此模型時找不到影像檔。

請確認影像檔與 3D 模型檔 (.obj) 及材質檔 (.png) 位於同一資料夾。
請確認材質檔 (.mtl) 中的影像檔名稱正確。</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - 錯誤</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>出錯了！</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>無法開啟檔案。請使用您的 DEZadiderar 帳戶登入後再開啟。若仍無法開啟，請重新下載該檔案。</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>工作區將會重設。是否立即儲存目前的物件？</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>以此檔案格式儲存將遺失材質貼圖資訊。建議使用 .obj 或 .amf 格式儲存模型。是否繼續以此檔案格式儲存？</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>工作區將會重設。</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>無法顯示所選檔案。
檔案內容缺漏或已損壞。</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>無法以 %1 檔案格式儲存</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．物件原始尺寸：(%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．以英吋匯入（縮放至）(%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>物件過大。是否自動調整物件大小？</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>設定檔已存在，要覆寫還是重新命名？</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro 找不到或無法驗證您要開啟的檔案。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>無法開啟所選檔案。
不支援此檔案格式。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>無法開啟所選檔案。
無法讀取該檔案。請確認檔案存在且您有讀取權限。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>無法開啟所選檔案。
此檔案使用了不受支援的格式功能。</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>載入此模型時找不到材質檔案 (.mtl)。

模型將不含顏色載入。請確認模型檔案 (.obj) 中指定的材質檔案與模型檔案位於同一資料夾。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>無法開啟所選檔案。
此 3MF 套件中沒有模型部件：存放 3D 模型的部件遺失。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>無法開啟所選檔案。
此檔案不是 G-code 檔案。</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>無法開啟 %1。
沒有此名稱的檔案。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>無法開啟所選檔案。
只能開啟 VRML97（VRML V2.0）場景。此檔案是 VRML 1.0 或 Inventor 格式，或使用了 VRML97 中沒有的節點。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>無法開啟所選檔案。
場景太大：超過 5,000,000 個三角形，或其檔案超過 512 MB。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>無法開啟所選檔案。
讀取場景超過 3 分鐘，已停止。</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>載入此場景時找不到其中的一個影像檔案。

場景已在沒有該影像的情況下載入。請檢查 VRML 場景 (.wrl) 中指定的每個影像檔案是否位於場景所指的位置（相對於場景本身所在的資料夾）。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>無法開啟所選檔案。
場景的檔案相互嵌入超過 8 層，或有檔案嵌入了自身。</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>無法開啟 %1。
這是裝置、管道或通訊端，不是檔案。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>無法開啟所選檔案。
場景嵌入的 %1 是裝置、管道或通訊端，不是檔案。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>無法開啟所選檔案。
場景嵌入的某個檔案是裝置、管道或通訊端，不是檔案。</translation>
    </message>
</context>
</TS>
