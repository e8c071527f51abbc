<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>Объект слишком мал</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>Импорт в дюймах</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>Выбранный объект мал. Увеличить его?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．Исходный размер объекта: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．Автомасштаб до (%1) X (%2) X (%3) мм³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．Импорт в дюймах (масштаб до) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>Не удалось найти файл изображения при загрузке модели.

Убедитесь, что файл изображения находится в той же папке, что и файл 3D-модели (.obj) и файл материала (.png).
Убедитесь, что в файле материала (.mtl) указано правильное имя файла изображения.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - ошибка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Упс!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>Не удалось открыть файл. Войдите в учётную запись DEZadiderar, чтобы открыть его. Если это не поможет, загрузите файл заново.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>Рабочая область будет очищена. Сохранить текущие объекты?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>При сохранении в этом формате информация о текстуре будет потеряна. Рекомендуем сохранять модель в формате .obj или .amf. Продолжить сохранение в этом формате?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>Рабочая область будет очищена.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>Не удаётся отобразить выбранный файл.
Содержимое файла неполное или повреждено.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>Невозможно сохранить в формате %1</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．Исходный размер объекта: (%1) X (%2) X (%3) мм³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．Импорт в дюймах (масштаб до) (%1) X (%2) X (%3) мм³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>Объект слишком велик. Изменить его размер автоматически?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>Профиль уже существует. Перезаписать или переименовать?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro не может найти или проверить файл, который вы пытаетесь открыть.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>Не удаётся открыть выбранный файл.
Этот формат файла не поддерживается.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>Не удаётся открыть выбранный файл.
Файл не удаётся прочитать. Проверьте, что он существует и что у вас есть право на его чтение.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>Не удаётся открыть выбранный файл.
Файл использует возможности своего формата, которые не поддерживаются.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>Не найден файл материалов (.mtl) при загрузке этой модели.

Модель загружена без цветов. Проверьте, что файл материалов, указанный в файле модели (.obj), находится в той же папке, что и файл модели.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>Не удаётся открыть выбранный файл.
В пакете 3MF нет части модели: часть, содержащая 3D-модель, отсутствует.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>Не удаётся открыть выбранный файл.
Этот файл не является файлом G-code.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>Не удаётся открыть %1.
Файла с таким именем нет.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>Не удаётся открыть выбранный файл.
Открываются только сцены VRML97 (VRML V2.0). Этот файл — VRML 1.0 или Inventor, либо в нём есть узлы, которых нет в VRML97.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>Не удаётся открыть выбранный файл.
Сцена слишком велика: в ней больше 5 000 000 треугольников, или её файлы занимают больше 512 МБ.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>Не удаётся открыть выбранный файл.
Чтение сцены заняло больше 3 минут и было остановлено.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>Не удалось найти файл изображения этой сцены при её загрузке.

Сцена загружена без этого изображения. Проверьте, что каждый файл изображения, указанный в сцене VRML (.wrl), находится там, где указывает сцена, относительно папки самой сцены.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>Не удаётся открыть выбранный файл.
Файлы сцены включают друг друга глубже 8 уровней, или файл включает сам себя.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>Не удаётся открыть %1.
Это устройство, канал или сокет, а не файл.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>Не удаётся открыть выбранный файл.
Сцена включает %1, а это устройство, канал или сокет, а не файл.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>Не удаётся открыть выбранный файл.
Файл, который включает сцена, — это устройство, канал или сокет, а не файл.</translation>
    </message>
</context>
</TS>
