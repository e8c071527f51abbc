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
        <translation>닫기</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>개체가 너무 작습니다</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>자동 크기 조정</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>인치로 가져오기</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>선택한 개체가 작습니다. 확대하시겠습니까?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．개체의 원래 크기: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．(%1) X (%2) X (%3) mm³로 자동 크기 조정</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．인치로 가져오기(크기 조정) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>이 모델을 불러오는 중에 이미지 파일을 찾을 수 없습니다.

이미지 파일이 3D 모델 파일(.obj) 및 재질 파일(.png)과 같은 폴더에 있는지 확인하세요.
재질 파일(.mtl)에 올바른 이미지 파일 이름이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - 오류</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>파일을 열 수 없습니다. DEZadiderar 계정으로 로그인한 후 파일을 여세요. 그래도 열리지 않으면 파일을 다시 다운로드해 보세요.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>작업 공간이 초기화됩니다. 현재 개체를 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>이 파일 형식으로 저장하면 텍스처 매핑 정보가 손실됩니다. 모델은 .obj 또는 .amf 형식으로 저장하는 것이 좋습니다. 이 파일 형식으로 계속 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>작업 공간이 초기화됩니다.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>선택한 파일을 표시할 수 없습니다.
파일 내용이 누락되었거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>%1 파일 형식으로는 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．개체의 원래 크기: (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．인치로 가져오기(크기 조정) (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>개체가 너무 큽니다. 크기를 자동으로 조정하시겠습니까?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>프로필이 이미 있습니다. 덮어쓰시겠습니까, 이름을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro에서 열려는 파일을 찾거나 확인할 수 없습니다.</translation>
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
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>선택한 파일을 열 수 없습니다.
3MF 패키지에 모델 파트가 없습니다. 3D 모델을 담는 파트가 누락되었습니다.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>선택한 파일을 열 수 없습니다.
이 파일은 G-code 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>%1을(를) 열 수 없습니다.
이 이름의 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>선택한 파일을 열 수 없습니다.
VRML97(VRML V2.0) 장면만 열 수 있습니다. 이 파일은 VRML 1.0이나 Inventor 형식이거나 VRML97에 없는 노드를 사용합니다.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>선택한 파일을 열 수 없습니다.
장면이 너무 큽니다: 삼각형이 5,000,000개를 넘거나 파일 크기가 512MB를 넘습니다.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>선택한 파일을 열 수 없습니다.
장면을 읽는 데 3분 넘게 걸려 중지했습니다.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>이 장면을 불러오는 중 이미지 파일을 찾을 수 없습니다.

장면은 해당 이미지 없이 불러옵니다. VRML 장면(.wrl)에 지정된 각 이미지 파일이 장면 자신의 폴더를 기준으로 장면이 가리키는 위치에 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>선택한 파일을 열 수 없습니다.
장면의 파일들이 서로를 8단계보다 깊게 포함하거나, 파일이 자기 자신을 포함합니다.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>%1을(를) 열 수 없습니다.
파일이 아니라 장치, 파이프 또는 소켓입니다.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>선택한 파일을 열 수 없습니다.
장면이 포함하는 %1은(는) 파일이 아니라 장치, 파이프 또는 소켓입니다.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>선택한 파일을 열 수 없습니다.
장면이 포함하는 파일 중 하나가 파일이 아니라 장치, 파이프 또는 소켓입니다.</translation>
    </message>
</context>
</TS>
