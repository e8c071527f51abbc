<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>Об’єкт замалий</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>Імпорт у дюймах</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>Вибраний об’єкт малий. Збільшити його?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．Початковий розмір об’єкта: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．Автомасштаб до (%1) X (%2) X (%3) мм³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．Імпорт у дюймах (масштаб до) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>Не вдалося знайти файл зображення під час завантаження моделі.

Переконайтеся, що файл зображення лежить у тій самій теці, що й файл 3D-моделі (.obj) і файл матеріалу (.png).
Переконайтеся, що у файлі матеріалу (.mtl) вказано правильну назву файлу зображення.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - помилка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>Не вдалося відкрити файл. Увійдіть в обліковий запис DEZadiderar, щоб відкрити його. Якщо це не допоможе, завантажте файл ще раз.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>Робочу область буде очищено. Зберегти поточні об’єкти?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>Під час збереження в цьому форматі інформацію про текстуру буде втрачено. Радимо зберігати модель у форматі .obj або .amf. Продовжити збереження в цьому форматі?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>Робочу область буде очищено.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>Не вдається відобразити вибраний файл.
Вміст файлу неповний або пошкоджений.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>Неможливо зберегти у форматі %1</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．Початковий розмір об’єкта: (%1) X (%2) X (%3) мм³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．Імпорт у дюймах (масштаб до) (%1) X (%2) X (%3) мм³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>Об’єкт завеликий. Змінити його розмір автоматично?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>Профіль уже існує. Перезаписати чи перейменувати?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro не може знайти або перевірити файл, який ви намагаєтеся відкрити.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>Не вдається відкрити вибраний файл.
Цей формат файлу не підтримується.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>Не вдається відкрити вибраний файл.
Файл не вдається прочитати. Перевірте, що він існує і що ви маєте право його читати.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>Не вдається відкрити вибраний файл.
Файл використовує можливості свого формату, які не підтримуються.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>Не знайдено файл матеріалів (.mtl) під час завантаження цієї моделі.

Модель завантажено без кольорів. Перевірте, що файл матеріалів, указаний у файлі моделі (.obj), лежить у тій самій теці, що й файл моделі.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>Не вдається відкрити вибраний файл.
У пакеті 3MF немає частини моделі: частина, що містить 3D-модель, відсутня.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>Не вдається відкрити вибраний файл.
Цей файл не є файлом G-code.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>Не вдається відкрити %1.
Файлу з такою назвою немає.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>Не вдається відкрити вибраний файл.
Відкриваються лише сцени VRML97 (VRML V2.0). Цей файл — VRML 1.0 або Inventor, або в ньому є вузли, яких немає у VRML97.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>Не вдається відкрити вибраний файл.
Сцена завелика: у ній понад 5 000 000 трикутників, або її файли займають понад 512 МБ.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>Не вдається відкрити вибраний файл.
Читання сцени тривало понад 3 хвилини й було зупинено.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>Не вдалося знайти файл зображення цієї сцени під час її завантаження.

Сцену завантажено без цього зображення. Перевірте, що кожен файл зображення, зазначений у сцені VRML (.wrl), лежить там, де вказує сцена, відносно теки самої сцени.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>Не вдається відкрити вибраний файл.
Файли сцени включають один одного глибше 8 рівнів, або файл включає сам себе.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>Не вдається відкрити %1.
Це пристрій, канал або сокет, а не файл.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>Не вдається відкрити вибраний файл.
Сцена включає %1, а це пристрій, канал або сокет, а не файл.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>Не вдається відкрити вибраний файл.
Файл, який включає сцена, — це пристрій, канал або сокет, а не файл.</translation>
    </message>
</context>
</TS>
