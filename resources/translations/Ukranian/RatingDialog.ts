<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RatingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Document your print by dragging an image here</source>
        <translation>Перетягніть сюди зображення, щоб зберегти знімок друку</translation>
    </message>
    <message>
        <source>Was your last print successful?</source>
        <translation>Останній друк був успішним?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Rate your last print</source>
        <translation>Оцініть друк</translation>
    </message>
    <message>
        <source>Leave a note...</source>
        <translation>Залишити нотатку...</translation>
    </message>
    <message>
        <source>How did you feel about your last print?</source>
        <translation>Як вам останній друк?</translation>
    </message>
    <message>
        <source>Upload Model Snapshot</source>
        <translation>Завантажити фото моделі</translation>
    </message>
    <message>
        <source>Select from computer</source>
        <translation>Вибрати на комп'ютері</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Залишити коментар</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Why Was it not successful?</source>
        <translation>Чому друк не вдався?</translation>
    </message>
    <message>
        <source>leave a comment here</source>
        <translation>залиште коментар тут</translation>
    </message>
    <message>
        <source>Print Setting</source>
        <translation>Параметри друку</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Ім'я файлу</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Формат файлу</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Версія файлу</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Розміри</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Матеріал</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Тип принтера</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Щільність заповнення</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Тип заповнення</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Оболонки</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Висота шару</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Висота першого шару</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Швидкість друку</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Підтримки</translation>
    </message>
    <message>
        <source>-- Support Type</source>
        <translation>-- Тип підтримок</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Щільність підтримок</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Екструдер підтримок</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Поріг нависання</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Зазор підтримок</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Розширення підтримок</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Підкладка</translation>
    </message>
    <message>
        <source>-- Raft Type</source>
        <translation>-- Тип підкладки</translation>
    </message>
    <message>
        <source>-- Raft Gap</source>
        <translation>-- Зазор підкладки</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Кайма</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--Ширина кайми</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Діаметр сопла</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Тип сопла</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>Довжина ретракту</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Швидкість ретракту</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation>Розгладжування поверхні</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Швидкість розгладжування</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Ширина лінії розгладжування</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Температура столу для першого шару</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Температура нагрівного столу</translation>
    </message>
    <message>
        <source>Change Bed Temperature At Specific Layer</source>
        <translation>Зміна температури столу</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Температура сопла</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>Температура сопла для першого шару</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Швидкість заповнення верху</translation>
    </message>
    <message>
        <source>Bottom Surface</source>
        <translation>Нижня поверхня</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Камера друку</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Поріг деталізації</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Не перетинати надруковані частини без екструзії</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Виявлення мостів</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Коефіцієнт екструзії мостів</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Контроль температури в простої</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Внутрішні оболонки (зсуви)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Звичайна швидкість оболонок</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Швидкість поверхні оболонок</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>Швидкість оболонки малого радіуса (радіус &lt; 6,5 мм)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Звичайна швидкість заповнення</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Швидкість суцільного заповнення</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Швидкість друку мостів</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Швидкість холостих переміщень</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Швидкість нижнього шару</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Автоналаштування швидкості для дрібних деталей</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Екструдер підтримок</translation>
    </message>
    <message>
        <source>--Raft Type</source>
        <translation>--Тип підкладки</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>Прямолінійний</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Щільність підкладки</translation>
    </message>
    <message>
        <source>--Raft Gap</source>
        <translation>--Зазор підкладки</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Коефіцієнт екструзії підкладки</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Щільність підтримок</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Поріг нависання</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Коефіцієнт екструзії підтримок</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Зазор підтримок</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Кут підтримок</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Розширення підтримок</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Ретракт</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Поріг спрацювання (мін. довжина переміщення)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Підйом сопла при ретракті</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Дод. пруток після переміщення &lt; ретракт</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Ретракт на початку кожного шару</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Без ретракту всередині поточного периметра</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії оболонки</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії заповнення оболонки</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії заповнення</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Розгладжування поверхні</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Швидкість розгладжування</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Ширина лінії розгладжування</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Армування</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Увімкнути армування</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Тип армування</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>Звичайні шари соплом 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Армувальні шари соплом 2</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>ЗАСТОСУВАТИ ДО НАСТУПНОГО ДРУКУ</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>ІСТОРІЯ ДРУКУ</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Надруковано </translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Виберіть зображення</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Не вдалося завантажити %1: %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Порожнє</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Низьке</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>Високе</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>Суцільне</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>Тонкі</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>Звичайні</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>Товсті</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Стандартно</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Швидка</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Прямолінійний</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Стільники</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>Гіроїд</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Концентричний</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Комірчастий</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Полегшене</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>За контуром</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Екструдер</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>шарів</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Лише оболонка</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Лише заповнення</translation>
    </message>
</context>
</TS>
