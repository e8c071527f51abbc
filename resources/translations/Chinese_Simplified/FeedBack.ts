<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>对象过小</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>以英寸导入</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>所选对象较小。是否将其放大？</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．对象原始尺寸：%1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．自动缩放至 (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．以英寸导入（缩放至）%1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>加载此模型时找不到图像文件。

请检查图像文件是否与 3D 模型文件 (.obj) 和材质文件 (.png) 位于同一文件夹中。
请检查材质文件 (.mtl) 中的图像文件名是否正确。</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - 错误</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>无法打开文件。请使用您的 DEZadiderar 账户登录后再打开。如果仍然无法打开，请重新下载该文件。</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>工作区将被重置。是否立即保存当前对象？</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>以此文件格式保存将丢失纹理映射信息。建议使用 .obj 或 .amf 格式保存模型。是否继续以此文件格式保存？</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>工作区将被重置。</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>无法显示所选文件。
文件内容缺失或已损坏。</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>无法以 %1 文件格式保存</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．对象原始尺寸：(%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．以英寸导入（缩放至）(%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>对象过大。是否自动调整对象大小？</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>配置文件已存在，要覆盖还是重命名？</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro 找不到或无法验证您要打开的文件。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>无法打开所选文件。
不支持此文件格式。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>无法打开所选文件。
无法读取该文件。请检查文件是否存在以及您是否有读取权限。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>无法打开所选文件。
该文件使用了不受支持的格式功能。</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>加载此模型时找不到材质文件 (.mtl)。

模型将不带颜色加载。请检查模型文件 (.obj) 中指定的材质文件是否与模型文件位于同一文件夹。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>无法打开所选文件。
该 3MF 包中没有模型部件：存放 3D 模型的部件缺失。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>无法打开所选文件。
此文件不是 G-code 文件。</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>无法打开 %1。
没有此名称的文件。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>无法打开所选文件。
只能打开 VRML97（VRML V2.0）场景。此文件是 VRML 1.0 或 Inventor 格式，或使用了 VRML97 中没有的节点。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>无法打开所选文件。
场景太大：超过 5,000,000 个三角形，或其文件超过 512 MB。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>无法打开所选文件。
读取场景超过 3 分钟，已停止。</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>加载此场景时找不到其中的一个图像文件。

场景已在没有该图像的情况下加载。请检查 VRML 场景 (.wrl) 中指定的每个图像文件是否位于场景所指的位置（相对于场景自身所在的文件夹）。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>无法打开所选文件。
场景的文件相互嵌入超过 8 层，或有文件嵌入了自身。</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>无法打开 %1。
这是设备、管道或套接字，不是文件。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>无法打开所选文件。
场景嵌入的 %1 是设备、管道或套接字，不是文件。</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>无法打开所选文件。
场景嵌入的某个文件是设备、管道或套接字，不是文件。</translation>
    </message>
</context>
</TS>
