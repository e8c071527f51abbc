<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>(Не в мережі)</translation>
    </message>
    <message>
        <source>(No printer connected)</source>
        <translation>(Принтер не під'єднано)</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Принтер не під'єднано</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Nozzle 01 (Left)</source>
        <translation>Сопло 01 (ліве)</translation>
    </message>
    <message>
        <source>Nozzle 02 (Right)</source>
        <translation>Сопло 02 (праве)</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гість</translation>
    </message>
    <message>
        <source>MaterialProfile (1)</source>
        <translation>Профіль матеріалу (1)</translation>
    </message>
    <message>
        <source>MaterialProfile (2)</source>
        <translation>Профіль матеріалу (2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Підтримки</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Ретракт</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Розгладжування поверхні</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>лівий</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>правий</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Порожнистий</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Суцільний</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Чорнове</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>Висока деталізація</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>Порожнистий режим</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартне</translation>
    </message>
    <message>
        <source>L_PRINTER_NOZZLE_NOT_FOUND_MSG</source>
        <translation>Сопло не знайдено. Встановіть сопло та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер зайнятий. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>SD card not found; the printing task has been canceled.Please insert the SD card bundles with the printer and try again.</source>
        <translation>SD-картку не знайдено, друк скасовано. Вставте SD-картку з комплекту принтера та спробуйте ще раз.</translation>
    </message>
</context>
</TS>
