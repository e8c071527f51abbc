<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>ДРУК</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>ПАНЕЛЬ</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новий файл</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>Клонувати об'єкт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>ІСТОРІЯ ДРУКУ</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Згрупувати</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Розгрупувати</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>Тест G-коду</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>Тест попереднього перегляду</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>Виберіть грань, яка лежатиме на столі</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>Скасувати поточну зміну й вийти.</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>ЗАСТОСУВАТИ &amp;&amp; ВИЙТИ</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>Зберегти поточну зміну й вийти.</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>Оптимізувати</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>Змінити орієнтацію моделі для найбільшої міцності надрукованого об'єкта.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>Виконати</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>Застосувати поточне налаштування та зробити порожнисту основу.</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>Скинути товщину стінки до 0,4 мм.</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>Задати товщину стінки об'єкта (від 0,4 мм до відсутності порожнини).</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>Розділити</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>Враховує особливості та структуру моделі, щоб розділити її на кілька частин для ефективнішого друку та більшої міцності.</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>за ознаками</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>Ділить модель на кілька частин однакового об'єму та форми для ефективнішого друку та більшої міцності.</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>рівномірно</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>ВИЙТИ</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>АНАЛІЗ</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>Метод аналізу</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>Показати розподіл напружень вибраного об'єкта методом аналізу перерізів.</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>За перерізами</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>Показати розподіл напружень вибраного об'єкта методом скінченних елементів.</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>МСЕ:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>Тиск згори</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>Поверхневий тиск</translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>VOZazaro AM</source>
        <translation>VOZazaro AM</translation>
    </message>
    <message>
        <source>VOZazaro ALL</source>
        <translation>VOZazaro ALL</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-код</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>Один шар</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>За межами області — зменште або перемістіть об'єкт(и) на столі</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>Вісь X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Вісь Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Вісь Z</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>Покласти</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>зменшити</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   Масштаб</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>Перевести одиниці</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Рівномірно</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписати</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>Автоповорот моделі</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>Повертає модель так, щоб витрата матеріалу на підтримки була мінімальною.</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>Економія матеріалу</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>Повертає модель так, щоб підтримок, які торкаються моделі, було якомога менше.</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Висока якість</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>Виберіть будь-яку поверхню моделі — програма автоматично поверне модель і зробить цю поверхню нижньою.</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>Укладання на грань</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>Знайти слабкі місця в структурі моделі.</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>Аналіз міцності</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>Зробити вибрану модель порожнистою та відкрити дренажний отвір знизу</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Порожниста основа</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Розділення</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендовані</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Користувацькі</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Згрупувати</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>Розгрупувати</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Керування принтерами</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Нещодавні</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Очистити список</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Немає нещодавніх файлів</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>Показати слабкі місця моделі кольором.</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>Показати слабкі місця</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Міцніше</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Слабше</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Звільнити</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>ПІДГОТОВКА</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>Готово до нарізання</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Налаштування сопла</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Вибір принтера</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>Профілі2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Матеріал</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Тип друку</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>Рекомендовані</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Розширені</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Сторінка</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>Розширені.</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Кольоровий струменевий друк</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Армування</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ЗБЕРЕГТИ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Для друку цього файлу потрібне інше сопло (діаметр %1 мм).&lt;/p&gt;&lt;p&gt;Замініть сопло й відкалібруйте принтер перед друком.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Гаряча лінія підтримки:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Сайт підтримки:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>Переконайтеся, що стіл установлено.</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>Розрахунковий час друку</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>Підготовлено для</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>Розрахункова витрата філаменту</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>Розрахункова витрата філаменту 2</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>Розрахункова витрата чорнила</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*Розрахункова витрата чорнила не враховує чорнило, витрачене на очищення та протирання струменевої головки. </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Розрахункова вартість</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>Філамент сопла 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>Філамент сопла 2</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>Вартість чорнила</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>Якщо температура в приміщенні нижча за 25 °C/77 °F, наполегливо радимо нанести клей-олівець на стрічку столу.</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>Автовирівнювання ввімкнено. Увага: друк триватиме довше за розрахунковий час.</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>ІНФОРМАЦІЯ ПРО ОБ'ЄКТ</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Під'єднано до</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>Поточна витрата філаменту</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>Поточна витрата філаменту 2</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>Поточна витрата чорнила</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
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
        <source>Model Preview</source>
        <translation>Попередній перегляд моделі</translation>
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
        <source>Printer Type</source>
        <translation>Тип принтера</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <translation>Полегшена</translation>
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
        <source>Honey Comb</source>
        <translation>Стільники</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Оболонки</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>Динамічна висота шару</translation>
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
        <source>-- SupportType</source>
        <translation>-- Тип підтримок</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>прямолінійний</translation>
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
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Зазор підтримок</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Розширити підтримки</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Підкладка</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- Тип підкладки</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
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
        <source>System Fan</source>
        <translation>Системний вентилятор</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Немає даних</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>Бічний вентилятор сопла</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Тип сопла</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Мідь</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Камера</translation>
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
        <source>Detail Threshold</source>
        <translation>Поріг деталізації</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>Стінка очищення сопла</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- Горизонтальне положення (вісь X)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- Вертикальне положення (вісь Y)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Виявлення мостів</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Коефіцієнт екструзії мостів</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії заповнення оболонки</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Контроль температури простою</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Температура столу</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Температура столу для першого шару</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Змінити температуру столу з</translation>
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
        <source>Inset distance of color inkjet</source>
        <translation>Відступ кольорового струменевого друку</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>Товщина кольорового струменевого друку</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>Налаштувати кількість чорнила (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>Налаштувати кількість чорнила (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>Налаштувати кількість чорнила (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>Налаштувати кількість чорнила (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>Змінити розмір стінки очищення</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--Розмір стінки очищення</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>Відсоток перекриття заповнення</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>Перекриття заповнення</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Товщина оболонки звичайна</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Товщина оболонки зверху</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Товщина оболонки знизу</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Коефіцієнт екструзії мостів</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>Ширина лінії заповнення</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>Ширина лінії оболонки</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>Ширина лінії верху/низу</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>Коефіцієнт ширини лінії першого шару</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Швидкість оболонки звичайна</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Швидкість зовнішньої оболонки</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Швидкість оболонки малого радіуса (радіус &lt; 6,5 мм)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Швидкість заповнення звичайна</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Швидкість заповнення верху</translation>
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
        <translation>Автопідлаштування швидкості для дрібних деталей</translation>
    </message>
    <message>
        <source>--Enable Support Base</source>
        <translation>--Увімкнути основу підтримок</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Тип підтримок</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Щільність підтримок</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--Швидкість підтримок</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Поріг нависання</translation>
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
        <source>--Supports Angle</source>
        <translation>--Кут підтримок</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Розширити підтримки</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Екструдер підтримок</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--Площа дрібних деталей для підтримок</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Тип підкладки</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Щільність підкладки</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Зазор підкладки</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Коефіцієнт екструзії підкладки</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--Розширити підкладку</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--Форма підкладки</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>Швидкість подачі після ретракту</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Поріг спрацювання (мін. довжина переміщення)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>Піднімати сопло лише над надрукованими об'єктами</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Піднімати сопло під час ретракту</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Дод. філамент після переміщення &lt; ретракту</translation>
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
        <source>Shell Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії оболонки</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії заповнення</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії заповнення верху</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії суцільного заповнення</translation>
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
        <source>Fan Control</source>
        <translation>Керування вентиляторами</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>Охолоджувальний вентилятор</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>Швидкість охолоджувального вентилятора</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>Висота ввімкнення вентилятора</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>Шар увімкнення вентилятора</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Обходити надруковані частини під час переміщень без екструзії</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>Положення шва</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>Горизонтальний зсув</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>Горизонтальний зсув отворів</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>Автопідлаштування в місцях стиків</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>Автокалібрування столу</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>Щільність внутрішнього заповнення, від 0% до 100%.</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>Температура друку сопла 1</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>Температура сопла</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>Температура, за якої сопло 1 друкує перший шар. Для деяких філаментів перший шар треба друкувати гарячіше, щоб він надійно прилип до столу.</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>Температура сопла для першого шару</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>Температура друку сопла 2</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>Температура сопла 2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Температура, за якої сопло 2 друкує перший шар. Для деяких філаментів перший шар треба друкувати гарячіше, щоб він надійно прилип до столу.</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>Температура сопла 2 для першого шару</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>Температура нагрівання столу</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>Температура столу для кожного шару.</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Температура нагрівного столу</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>Змінити початкову температуру столу, щоб модель краще прилипала й менше жолобилася.</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>Змінити температуру столу для першого шару, щоб модель краще прилипала й менше жолобилася.</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Температура столу для першого шару</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>Змінити температуру столу, починаючи із зазначеного шару.</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>полегшена 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>полегшена 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>Міцно й стійко, міцності досить для більшості моделей. Великі округлі моделі (у порожнистому полегшеному режимі) заощаджують матеріал і час.</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>Увімкнути полегшення</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>Щільність заповнення всередині об'єкта. Що вища щільність, то міцніший об'єкт, але то більша витрата філаменту й час друку.</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>Візерунок заповнення. Прямолінійний друкується швидше, але менш міцний. Стільники та спіраль друкуються повільніше, але міцніші. Концентричні кола менш міцні, зате в прозорих матеріалах лінії заповнення не видно з боків.</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Задає за діаметром сопла частку перекриття заповнення та зовнішньої оболонки, щоб вони міцно з'єднувалися й було менше дір.</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Задає за діаметром сопла товщину перекриття (у мм) заповнення та зовнішньої оболонки, щоб вони міцно з'єднувалися й було менше дір.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Тонка</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Товста</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>Висота шару обчислюється за кутом між шарами. Що більший кут, то менша висота шару й то більше шарів.</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>Висота кожного шару. Що вона більша, то швидший друк і то нижча деталізація.</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>Висота друку першого шару. Зазвичай більша за інші, щоб об'єкт краще прилипав до столу.</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>Товщина зовнішньої оболонки по горизонталі. Що товща оболонка, то міцніший об'єкт, але то більша витрата філаменту й час друку.</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 шарів</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>Товщина верхньої оболонки по вертикалі. Якщо заповнення мало або немає, товстіший верх не дає йому провалитися.</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>Товщина нижньої оболонки по вертикалі</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 шарів</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>Загальна швидкість друку. Як правило, що нижча швидкість, то вища якість.</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>Довжина ретракту філаменту. Правильна довжина запобігає появі ниток.</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 мм</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>Швидкість ретрактів.</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>Швидкість друку зовнішньої оболонки. Підвищення пришвидшує друк, але може погіршити якість.</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>Швидкість друку найзовнішнього контуру оболонки. Налаштуйте її для точного підбору зовнішнього вигляду.</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>Швидкість друку оболонки з радіусом менше 6,5 мм. Зазвичай нижча, ніж для решти оболонки: дрібні деталі встигають охолонути й менше деформуються.</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>Швидкість друку внутрішнього заповнення</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>Швидкість друку останнього верхнього шару</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>Швидкість друку заповнення верхніх і нижніх шарів.</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>Швидкість друку мостів; підберіть її під філамент, щоб мости не провисали.</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>Швидкість переміщення сопла без екструзії. Надто висока спричиняє вібрацію принтера, надто низька — появу ниток.</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>Швидкість друку першого шару, зазвичай нижча за звичайну, для кращого прилипання до столу.</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>Швидкість ретракту філаменту; підберіть її під філамент, щоб уникнути ниток.</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 мм/с</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>Швидкість подачі філаменту після ретракту</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>Під час друку верхнього шару гаряче сопло проходить по поверхні на тій самій висоті, щоб краще її вирівняти.</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Увімкнути розгладжування поверхні</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>Швидкість сопла під час розгладжування</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>Швидкість розгладжування</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 мм/с</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>Крок ліній розгладжування. Що менше значення, то щільніші проходи; що більше, то рідші.</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>Ширина лінії розгладжування</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>Що нижчий поріг деталізації, то тонший друк, але не тонший за вихідне зображення.</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>Друкувати стінку для видалення зайвого пластику перед зміною сопла.</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>Задати кут стінки очищення.</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>Кут стінки</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>Set the X axis position of the cleaning wall</source>
        <translation>Задати положення стінки очищення по осі X</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>Горизонтальне положення (вісь X)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>Задати положення стінки очищення по осі Y</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>Вертикальне положення (вісь Y)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>Задати розмір стінки очищення по осі X</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>Ширина стінки</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>Задати розмір стінки очищення по осі Y</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>Глибина стінки</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>Стінка очищення сопла 1</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>Стінка очищення сопла 2</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>Вмикає виявлення нависань і мостів, щоб мости менше провисали. Міст висить посередині й спирається лише кінцями.</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>Коефіцієнт екструзії під час друку мостів. Підберіть його за температурою та філаментом, щоб мости менше провисали.</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії мостів</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>За двох екструдерів контроль температури простою тримає невикористовуване сопло підігрітим. Рекомендовано для великих об'єктів.</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>Екструдер підтримок</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>Друкувати додаткові підтримки під нависаючими частинами об'єкта. Підтримки потрібні лише під час друку й видаляються після нього.</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>Увімкнути підтримки</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>Встановити щільність нижнього шару 100% для посилення підтримок.</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>Увімкнути основу підтримок</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>Візерунок підтримок. Прямолінійний — найпоширеніший і легко видаляється, прямий контур підходить для великих пласких нависань, а стільники міцні й рідше рвуться під час видалення.</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>Тип підтримок</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>Щільність підтримок. Що вища щільність, то стійкіші підтримки, але то важче їх видалити.</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>Щільність підтримок</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>Площа дрібних деталей для підтримок</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>Швидкість друку підтримок. Рекомендовано нижчу швидкість для доброго зчеплення з моделлю.</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>Швидкість підтримок</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>Кут, починаючи з якого будуються підтримки. Якщо кут між нависаючою поверхнею та віссю Z перевищує заданий, поверхня підтримується. За 0 підтримуються всі нависання, за 90 — жодне.</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>Поріг нависання</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>Задати коефіцієнт екструзії підтримок</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії підтримок</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>Горизонтальний зазор між підтримкою та об'єктом. Більший зазор полегшує відокремлення, менший зменшує ризик провисання.</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>Зазор підтримок</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>Задати кут друку підтримок</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>Кут підтримок</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>Підтримки розширюються по горизонталі, щоб об'єкти, які спираються лише на них, рідше падали.</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>Розширити підтримки</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>Задає площу дрібних деталей для підтримок. Якщо площа об'єкта менша або дорівнює їй, підтримки вважають об'єкт дрібною деталлю.</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>Площа дрібних деталей для підтримок</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Під об'єктом друкується основа. Підходить для форм, які погано прилипають до столу</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Увімкнути підкладку</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>Візерунок основи. Прямолінійна основа стійкіша, сітчаста легше відокремлюється від об'єкта й столу.</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>Тип підкладки</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>Вища щільність покращує зчеплення підкладки</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Щільність підкладки</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>Вертикальний зазор між основою та об'єктом. Що менший, то міцніше з'єднання; що більший, то легше відокремити основу.</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>Зазор підкладки</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 мм</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>Задати коефіцієнт екструзії підкладки</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>Коефіцієнт екструзії підкладки</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>Розширити підкладку, щоб короткі сторони об'єкта краще прилипали до столу.</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>Розширити підкладку</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>Форма підкладки</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>Форма підкладки</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>Опуклий многокутник</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>Друкувати кайму навколо основи об'єкта для кращого прилипання до столу.</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Увімкнути кайму</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>Ширина кайми (наскільки нижній шар виходить назовні). Що ширша, то міцніше об'єкт тримається на столі.</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>Ширина кайми</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 мм</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Ретракт починається, лише якщо переміщення достатньо довге. Вищий поріг не дає механізму подачі стирати філамент частими ретрактами, але можуть з'явитися нитки.</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 мм</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>На кожному шарі сопло автоматично піднімається над надрукованими об'єктами, щоб не зачепити їх і не зіпсувати якість.</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>Піднімати сопло лише
над надрукованими об'єктами</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Примусовий ретракт за кожного переміщення по Z.</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>Піднімати сопло під час ретракту. У деяких випадках зменшує нитки.</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>Після ретракту філамент знову подається з додатком. Якщо на початку шляху філаменту бракує, додаток збільшується.</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 мм</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>Ретракт на початку кожного шару зменшує напливи під час зміни шару.</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Переміщення всередині одного контуру виконуються без ретракту, щоб не стирати філамент. Однак можуть з'явитися нитки.</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>Не виконувати ретракт після друку зовнішньої оболонки кожного шару.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>Налаштування кількості філаменту зовнішньої оболонки. Якщо оболонка деформується від надмірної екструзії — зменште, якщо з'явилися дрібні тріщини — збільште.</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>Налаштування екструзії заповнення тонкої оболонки. Заповнення шириною в один прохід вважається заповненням тонкої оболонки.</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>Налаштування кількості філаменту заповнення. Зменшення заощаджує філамент і прибирає дрібні напливи на стику з оболонкою, але надмірне робить об'єкт неміцним, а верх — схильним до провалу.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>Налаштування кількості філаменту верхнього шару об'єкта.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>Налаштування кількості філаменту верхніх і нижніх шарів об'єкта.</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Лише оболонка</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Лише заповнення</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 шарів</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>Армувальні шари соплом 2 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>Увімкнути/вимкнути вентилятор.
Покращує якість друку охолодженням або нагріванням.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>Подає гаряче повітря під час друку, щоб об'єкт не тріскався й не жолобився</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>Пришвидшує охолодження й тверднення під час друку, щоб об'єкт не провисав</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>Нагрівальний вентилятор</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>Нагрівальний вентилятор сопла</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>Подає гаряче повітря під час друку, щоб об'єкт не тріскався</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>Охолоджувальний вентилятор сопла</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>Швидкість охолоджувальних вентиляторів.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>Увімкнути охолоджувальний вентилятор після досягнення заданої висоти.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>Увімкнути охолоджувальний вентилятор після досягнення заданого шару.</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>Під час переміщень сопло обходить надруковані частини тієї самої висоти. Це запобігає їх деформації, але обхід збільшує час друку.</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>Задати зсув форми кожного внутрішнього шару</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>Задає компенсацію форми кожного шару об'єкта. Додатне значення збільшує площу форми, від'ємне — зменшує.</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 мм</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>Задає компенсацію кожного шару об'єкта. Додатне значення збільшує площу отвору, від'ємне — зменшує.</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>Увімкніть, щоб друкувати швидше.</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>Прискорення</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>Прискорення під час друку оболонок.</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>Прискорення оболонок</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>Прискорення під час друку зовнішньої поверхні оболонок.</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>Прискорення зовнішньої оболонки</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>Прискорення під час друку заповнення.</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>Прискорення заповнення</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>На стиках контурів автоматично підлаштовувати екструзію, прискорення й уповільнення.</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>Автоматично калібрувати стіл після нагрівання.</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>Ширина однієї лінії заповнення по горизонталі</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 мм</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>Ширина однієї лінії оболонки по горизонталі</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>Ширина ліній верху/низу по горизонталі</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>Множник ширини ліній першого шару. Його збільшення покращує прилипання до столу.</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-Оболонки перед заповненням: для точніших зовнішніх країв спочатку друкується оболонка, потім заповнення.&lt;/p&gt;&lt;p&gt;-Заповнення перед оболонками: для міцнішого з'єднання оболонки й заповнення спочатку друкується заповнення. За малої кількості оболонок візерунок заповнення може просвічувати.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>Порядок друку</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>Оболонки перед заповненням</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>Заповнення перед оболонками</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>Відступ кольорового струменевого друку від поверхні об'єкта.
Що ближче точка чорнила до контуру, то насиченіший колір. Правильний відступ також зменшує забруднення й вицвітання кольору.</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>Товщина кольорового шару на поверхні об'єкта. Що товщий, то насиченіший колір.</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>Налаштувати кількість чорнила (C).</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>Налаштувати кількість чорнила (M).</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>Налаштувати кількість чорнила (Y).</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>Налаштувати кількість чорнила (K).</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>Змінити розмір стінки очищення кольорового струменевого друку.</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>Розміри стінки очищення кольорового струменевого друку. Більша стінка міцніша.</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>Розмір стінки очищення</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>Діаметр сопла</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>Тип сопла</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>Конфігурація сопла 2</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>Модель сопла 2</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>Коли кольоровий струменевий друк увімкнено, зайвий філамент автоматично зчищається з екструдера й утворює стінку очищення.</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>Кольоровий друк (зі стінкою очищення сопла)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>Синхронний друк</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>Налаштувати якість кольору</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>Якість кольору</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>Швидший або економніший друк</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>Підходить для звичайного друку</translation>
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
        <translation>Швидко</translation>
    </message>
    <message>
        <source>layers</source>
        <translation>шарів</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>Висота шару %1, рекомендовано шарів: %2. (1~%3 шарів)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>Висота шару %1, рекомендовано шарів: %2. (0~%3 шарів)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>Прямолінійний (швидкий друк, але низька міцність)
Стільники (середня міцність)
Гіроїд (висока міцність)
Комірчастий (висока міцність)
Концентричний (для гнучкого філаменту)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>Версія прошивки &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>Версія прошивки &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>Версія прошивки &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>Версія прошивки &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>Версія прошивки &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>Версія прошивки &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>Версія прошивки &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>Версія прошивки &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>Версія прошивки &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>Версія прошивки &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>Версія прошивки &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>Версія прошивки &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>Висота шару2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>Щільність заповнення2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>Оболонки2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>Швидкість друку2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Температура2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>Довжина ретракту2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>Швидкість ретракту2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>Тип заповнення2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>Розміщує шви якомога ближче до заглиблень контуру.</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>Розподіляє шви випадково.</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>Об'єкт(и) і стінка очищення перекриваються. Зменште або перемістіть об'єкт(и).</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обробка...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Додати файл</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Зберегти як (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Триває збереження файлу...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Не вдалося зберегти файл друку в %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Нарізання</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>Не вдалося зробити модель порожнистою. Нарізання зупинено.</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>Триває запис мікропрограми принтера. Програма закриється, коли запис завершиться.</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>Триває збереження файлу. Програма закриється, коли збереження завершиться.</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>Файл не збережено. Програма залишається відкритою.</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>Завдання друку надсилається на принтер. Дочекайтеся завершення надсилання або скасуйте його.</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>Не вдалося побудувати комірчасте заповнення. Нарізання зупинено.</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-Прямокутник: як підкладку використовується прямокутна область за формою першого шару.&lt;/p&gt;&lt;p&gt;-Опуклий многокутник: як підкладку використовується опуклий многокутник за формою першого шару.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>Відступ кольорового струменевого друку від поверхні об'єкта.
Що ближче точка чорнила до контуру, то насиченіший колір. Правильний відступ також зменшує забруднення й вицвітання кольору. </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>Швидкість подачі філаменту після ретракту</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 шари</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Під об'єктом друкується прямокутна основа. Підходить для форм, які погано прилипають до столу</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>Налаштувати положення швів на контурах моделі.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>Подає гаряче повітря під час друку, щоб об'єкт не тріскався</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>Допомагає охолодженню під час друку, щоб філамент не заїдав</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>Пришвидшує охолодження й тверднення під час друку, щоб об'єкт не провисав</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>Температура, за якої сопло 2 друкує перший шар. Для деяких філаментів перший шар треба друкувати гарячіше, щоб він надійно прилип до столу.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>МІДЬ</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Нержавна сталь</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>Загартована сталь</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>Загартована сталь, висока темп.</translation>
    </message>
</context>
</TS>
