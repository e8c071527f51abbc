<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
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
        <translation>Cannot open the selected file.
This file format is not supported.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>Cannot open the selected file.
The file cannot be read. Check that it exists and that you are allowed to read it.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>Cannot open the selected file.
The file uses parts of its format that are not supported.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>Unable to find the material file (.mtl) when loading this model.

The model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>Cannot open the selected file.
The 3MF package has no model part: the part that holds the 3D model is missing.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>Cannot open the selected file.
This file is not a G-code file.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>Cannot open %1.
There is no file of this name.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>Cannot open the selected file.
Only VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>Cannot open the selected file.
The scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>Cannot open the selected file.
Reading the scene took longer than 3 minutes and was stopped.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>Unable to find an image file of this scene when loading it.

The scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>Cannot open the selected file.
The scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>Cannot open %1.
This is a device, a pipe or a socket, not a file.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>Cannot open the selected file.
The scene inlines %1, which is a device, a pipe or a socket, not a file.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>Cannot open the selected file.
A file the scene inlines is a device, a pipe or a socket, not a file.</translation>
    </message>
</context>
</TS>
