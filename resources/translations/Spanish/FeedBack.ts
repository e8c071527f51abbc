<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>El objeto es demasiado pequeño</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Escalado auto</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>Importar en pulgadas</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>El objeto seleccionado es pequeño. ¿Desea ampliarlo?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．Tamaño original del objeto: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．Escalar automáticamente a (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．Importar en pulgadas (escalar a) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>No se encuentra el archivo de imagen al cargar este modelo.

Compruebe que el archivo de imagen está en la misma carpeta que el archivo del modelo 3D (.obj) y el archivo de material (.png).
Compruebe que el archivo de material (.mtl) tiene el nombre correcto del archivo de imagen.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>No se puede abrir el archivo. Inicie sesión con su cuenta DEZadiderar para abrirlo. Si no funciona, vuelva a descargar el archivo.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>Se restablecerá el área de trabajo. ¿Desea guardar ahora los objetos actuales?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>Al guardar en este formato se perderá la información de textura. Le recomendamos guardar el modelo en formato .obj o .amf. ¿Desea seguir guardando en este formato?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>Se restablecerá el área de trabajo.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>No se puede mostrar el archivo seleccionado.
Su contenido está incompleto o dañado.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>No se puede guardar en el formato %1</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．Tamaño original del objeto: (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．Importar en pulgadas (escalar a) (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>El objeto es demasiado grande. ¿Desea redimensionarlo automáticamente?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>El perfil ya existe. ¿Sobrescribir o cambiar el nombre?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro no encuentra o no puede validar el archivo que intenta abrir.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>No se puede abrir el archivo seleccionado.
Este formato de archivo no es compatible.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>No se puede abrir el archivo seleccionado.
No se puede leer el archivo. Compruebe que existe y que tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>No se puede abrir el archivo seleccionado.
El archivo usa partes de su formato que no son compatibles.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>No se encuentra el archivo de materiales (.mtl) al cargar este modelo.

El modelo se carga sin sus colores. Compruebe que el archivo de materiales indicado en el archivo del modelo (.obj) está en la misma carpeta que este.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>No se puede abrir el archivo seleccionado.
El paquete 3MF no tiene la parte del modelo: falta la parte que contiene el modelo 3D.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>No se puede abrir el archivo seleccionado.
Este archivo no es un archivo G-code.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>No se puede abrir %1.
No existe ningún archivo con este nombre.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>No se puede abrir el archivo seleccionado.
Solo se pueden abrir escenas VRML97 (VRML V2.0). Este archivo es VRML 1.0 o Inventor, o usa nodos que VRML97 no tiene.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>No se puede abrir el archivo seleccionado.
La escena es demasiado grande: genera más de 5.000.000 de triángulos, o sus archivos ocupan más de 512 MB.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>No se puede abrir el archivo seleccionado.
La lectura de la escena tardó más de 3 minutos y se detuvo.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>No se encuentra un archivo de imagen de esta escena al cargarla.

La escena se carga sin esa imagen. Compruebe que cada archivo de imagen indicado en la escena VRML (.wrl) está donde la escena dice, respecto a la carpeta de la escena.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>No se puede abrir el archivo seleccionado.
Los archivos de la escena se incluyen unos a otros a más de 8 niveles de profundidad, o un archivo se incluye a sí mismo.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>No se puede abrir %1.
Es un dispositivo, una tubería o un socket, no un archivo.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>No se puede abrir el archivo seleccionado.
La escena incluye %1, que es un dispositivo, una tubería o un socket, no un archivo.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>No se puede abrir el archivo seleccionado.
Un archivo que la escena incluye es un dispositivo, una tubería o un socket, no un archivo.</translation>
    </message>
</context>
</TS>
