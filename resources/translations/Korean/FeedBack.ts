<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>Object is too small</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Auto Scale</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>Import in inches</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>Selected object is small. Do you want to scale it up?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．Original size of the object is %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．Auto scale it to (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．Import in inches (scale it to) %1X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Oops!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>Workspace will be reset. Do you want to save current object(s) now?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>When saving in this file format, the texture mapping information will be lost. We recommend that you save the model using the .obj  and .amf format.  Would you like to continue saving in this file format?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>Workspace will be reset.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>Cannot render the selected file.
The file has missing or damaged file contents.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>Cannot save with this file format %1</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．Original size of the object is (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．Import in inches (Scale it to) (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>Object is too large. Do you want to auto resize object?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>Profile already existing, Overwrite or Rename?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro can&#x27;t find or validate the file you are trying to open.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>선택한 파일을 열 수 없습니다.
이 파일 형식은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>선택한 파일을 열 수 없습니다.
파일을 읽을 수 없습니다. 파일이 있는지, 읽기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>선택한 파일을 열 수 없습니다.
이 파일은 지원되지 않는 형식 기능을 사용합니다.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>이 모델을 불러오는 중 재질 파일(.mtl)을 찾을 수 없습니다.

모델은 색상 없이 불러옵니다. 모델 파일(.obj)에 지정된 재질 파일이 모델 파일과 같은 폴더에 있는지 확인하십시오.</translation>
    </message>
</context>
</TS>
