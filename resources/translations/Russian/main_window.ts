<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>ПЕЧАТЬ</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>ПАНЕЛЬ</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>Клонировать объект</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>ИСТОРИЯ ПЕЧАТИ</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>Тест G-кода</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>Тест предпросмотра</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>Выберите грань, которая будет лежать на столе</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>Отменить текущее изменение и выйти.</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>ПРИМЕНИТЬ &amp;&amp; ВЫЙТИ</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>Сохранить текущее изменение и выйти.</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>Оптимизировать</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>Изменить ориентацию модели для наибольшей прочности напечатанного объекта.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>Применить текущую настройку и сделать полое основание.</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>Сбросить толщину стенки до 0,4 мм.</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>Задать толщину стенки объекта (от 0,4 мм до отсутствия полости).</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>Учитывает особенности и структуру модели, чтобы разделить её на несколько частей для более эффективной печати и большей прочности.</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>по признакам</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>Делит модель на несколько частей одинакового объёма и формы для более эффективной печати и большей прочности.</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>равномерно</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>ВЫЙТИ</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>АНАЛИЗ</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>Метод анализа</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>Показать распределение напряжений выбранного объекта методом анализа сечений.</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>По сечениям</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>Показать распределение напряжений выбранного объекта методом конечных элементов.</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>МКЭ:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>Давление сверху</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>Поверхностное давление</translation>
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
        <translation>Цвет</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-код</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>Один слой</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>За пределами области — уменьшите или переместите объект(ы) на столе</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>Ось X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Ось Z</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>Положить</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>уменьшить</translation>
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
        <translation>Перевести единицы</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Равномерно</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>Автоповорот модели</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>Поворачивает модель так, чтобы расход материала на поддержки был минимальным.</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>Экономия материала</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>Поворачивает модель так, чтобы поддержек, касающихся модели, было как можно меньше.</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Высокое качество</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>Выберите любую поверхность модели — программа автоматически повернёт модель и сделает эту поверхность нижней.</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>Укладка на грань</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>Найти слабые места в структуре модели.</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>Анализ прочности</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>Сделать выбранную модель полой и открыть дренажное отверстие снизу</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Полое основание</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Разделение</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуемые</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательские</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Управление принтерами</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>Показать слабые места модели цветом.</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>Показать слабые места</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Прочнее</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Слабее</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Освободить</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>ПОДГОТОВКА</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>Готово к нарезке</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Настройки сопла</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Выбор принтера</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>Профили2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Тип печати</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>Рекомендуемые</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенные</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>Расширенные.</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Цветная струйная печать</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>Армирование</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Для печати этого файла нужно другое сопло (диаметр %1 мм).&lt;/p&gt;&lt;p&gt;Замените сопло и откалибруйте принтер перед печатью.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Горячая линия поддержки:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Сайт поддержки:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>Убедитесь, что стол установлен.</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>Расчётное время печати</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>Подготовлено для</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>Расчётный расход филамента</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>Расчётный расход филамента 2</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>Расчётный расход чернил</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*Расчётный расход чернил не учитывает чернила, расходуемые на очистку и протирку струйной головки. </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Расчётная стоимость</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>Филамент сопла 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>Филамент сопла 2</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>Стоимость чернил</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>Если температура в помещении ниже 25 °C/77 °F, настоятельно рекомендуем нанести клей-карандаш на ленту стола.</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>Автовыравнивание включено. Внимание: печать займёт больше расчётного времени.</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>ИНФОРМАЦИЯ ОБ ОБЪЕКТЕ</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Подключено к</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>Текущий расход филамента</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>Текущий расход филамента 2</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>Текущий расход чернил</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>Предпросмотр модели</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Версия файла</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Тип принтера</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <translation>Облегчённая</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>Плотность заполнения</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>Тип заполнения</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>Соты</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Оболочки</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>Динамическая высота слоя</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Высота слоя</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Высота первого слоя</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Скорость печати</translation>
    </message>
    <message>
        <source>-- SupportType</source>
        <translation>-- Тип поддержек</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>прямолинейный</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- Плотность поддержек</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- Экструдер поддержек</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- Порог нависания</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- Зазор поддержек</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Расширить поддержки</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- Тип подложки</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- Зазор подложки</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Кайма</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--Ширина каймы</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Диаметр сопла</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>Системный вентилятор</translation>
    </message>
    <message>
        <source>null</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>Боковой вентилятор сопла</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Тип сопла</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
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
        <translation>Длина ретракта</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Скорость ретракта</translation>
    </message>
    <message>
        <source>SurFace Ironing</source>
        <translation>Разглаживание поверхности</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- Скорость разглаживания</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- Ширина линии разглаживания</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Порог детализации</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>Стенка очистки сопла</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- Горизонтальное положение (ось X)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- Вертикальное положение (ось Y)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Обнаружение мостов</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- Коэффициент экструзии мостов</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Коэффициент экструзии заполнения оболочки</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Контроль температуры простоя</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Температура стола</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>Температура стола для первого слоя</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>Изменить температуру стола с</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Температура сопла</translation>
    </message>
    <message>
        <source>Nozzle First Layer Temperature</source>
        <translation>Температура сопла для первого слоя</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>Отступ цветной струйной печати</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>Толщина цветной струйной печати</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>Настроить количество чернил (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>Настроить количество чернил (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>Настроить количество чернил (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>Настроить количество чернил (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>Изменить размер стенки очистки</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--Размер стенки очистки</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>Процент перекрытия заполнения</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>Перекрытие заполнения</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>Толщина оболочки обычная</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>Толщина оболочки сверху</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>Толщина оболочки снизу</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Коэффициент экструзии мостов</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>Ширина линии заполнения</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>Ширина линии оболочки</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>Ширина линии верха/низа</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>Коэффициент ширины линии первого слоя</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Скорость оболочки обычная</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Скорость внешней оболочки</translation>
    </message>
    <message>
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>Скорость оболочки малого радиуса (радиус &lt; 6,5 мм)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Скорость заполнения обычная</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>Скорость заполнения верха</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>Скорость сплошного заполнения</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>Скорость печати мостов</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>Скорость холостых перемещений</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>Скорость нижнего слоя</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>Автоподстройка скорости для мелких деталей</translation>
    </message>
    <message>
        <source>--Enable Support Base</source>
        <translation>--Включить основание поддержек</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--Тип поддержек</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Плотность поддержек</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--Скорость поддержек</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Порог нависания</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--Коэффициент экструзии поддержек</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--Зазор поддержек</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Угол поддержек</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Расширить поддержки</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--Экструдер поддержек</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--Площадь мелких деталей для поддержек</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--Тип подложки</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Плотность подложки</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--Зазор подложки</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Коэффициент экструзии подложки</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--Расширить подложку</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--Форма подложки</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>Скорость подачи после ретракта</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>Порог срабатывания (мин. длина перемещения)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>Поднимать сопло только над напечатанными объектами</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Поднимать сопло при ретракте</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Доп. филамент после перемещения &lt; ретракта</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>Ретракт в начале каждого слоя</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>Без ретракта внутри текущего периметра</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Коэффициент экструзии оболочки</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Коэффициент экструзии заполнения</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>Коэффициент экструзии заполнения верха</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>Коэффициент экструзии сплошного заполнения</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--Скорость разглаживания</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--Ширина линии разглаживания</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>Включить армирование</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>Тип армирования</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>Обычные слои соплом 1</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>Армирующие слои соплом 2</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>Управление вентиляторами</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>Охлаждающий вентилятор</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>Скорость охлаждающего вентилятора</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>Высота включения вентилятора</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>Слой включения вентилятора</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Обходить напечатанные части при перемещениях без экструзии</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>Положение шва</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>Горизонтальное смещение</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>Горизонтальное смещение отверстий</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>Автоподстройка в местах стыков</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>Автокалибровка стола</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>Плотность внутреннего заполнения, от 0% до 100%.</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>Температура печати сопла 1</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>Температура сопла</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>Температура, при которой сопло 1 печатает первый слой. Для некоторых филаментов первый слой нужно печатать горячее, чтобы он надёжно прилип к столу.</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>Температура сопла для первого слоя</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>Температура печати сопла 2</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>Температура сопла 2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Температура, при которой сопло 2 печатает первый слой. Для некоторых филаментов первый слой нужно печатать горячее, чтобы он надёжно прилип к столу.</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>Температура сопла 2 для первого слоя</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>Температура нагрева стола</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>Температура стола для каждого слоя.</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Температура нагреваемого стола</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>Изменить начальную температуру стола, чтобы модель лучше прилипала и меньше коробилась.</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>Изменить температуру стола для первого слоя, чтобы модель лучше прилипала и меньше коробилась.</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Температура стола для первого слоя</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>Изменить температуру стола начиная с указанного слоя.</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>облегчённая 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>облегчённая 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>Прочно и устойчиво, прочности хватает для большинства моделей. Крупные округлые модели (в полом облегчённом режиме) экономят материал и время.</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>Включить облегчение</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>Плотность заполнения внутри объекта. Чем выше плотность, тем прочнее объект, но тем больше расход филамента и время печати.</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>Рисунок заполнения. Прямолинейный печатается быстрее, но менее прочен. Соты и спираль печатаются медленнее, но прочнее. Концентрические круги менее прочны, зато у прозрачных материалов линии заполнения не видны по бокам.</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Задаёт по диаметру сопла долю перекрытия заполнения и внешней оболочки, чтобы они прочно соединялись и было меньше дыр.</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>Задаёт по диаметру сопла толщину перекрытия (в мм) заполнения и внешней оболочки, чтобы они прочно соединялись и было меньше дыр.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Тонкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Толстая</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>Высота слоя рассчитывается по углу между слоями. Чем больше угол, тем меньше высота слоя и тем больше слоёв.</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>Высота каждого слоя. Чем она больше, тем быстрее печать и тем ниже детализация.</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>Высота печати первого слоя. Обычно больше остальных, чтобы объект лучше прилипал к столу.</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>Толщина внешней оболочки по горизонтали. Чем толще оболочка, тем прочнее объект, но тем больше расход филамента и время печати.</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 слоёв</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>Толщина верхней оболочки по вертикали. Если заполнения мало или нет, более толстый верх не даёт ему провалиться.</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>Толщина нижней оболочки по вертикали</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 слоёв</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>Общая скорость печати. Как правило, чем ниже скорость, тем выше качество.</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>Длина ретракта филамента. Подходящая длина предотвращает появление нитей.</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 мм</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>Скорость ретрактов.</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>Скорость печати внешней оболочки. Повышение ускоряет печать, но может ухудшить качество.</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>Скорость печати самого внешнего контура оболочки. Настройте её для точной подгонки внешнего вида.</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>Скорость печати оболочки с радиусом меньше 6,5 мм. Обычно ниже, чем для остальной оболочки: мелкие детали успевают остыть и меньше деформируются.</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>Скорость печати внутреннего заполнения</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>Скорость печати последнего верхнего слоя</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>Скорость печати заполнения верхних и нижних слоёв.</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>Скорость печати мостов; подберите её под филамент, чтобы мосты не провисали.</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>Скорость перемещения сопла без экструзии. Слишком высокая вызывает вибрацию принтера, слишком низкая — появление нитей.</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>Скорость печати первого слоя, обычно ниже обычной, для лучшего прилипания к столу.</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>Скорость ретракта филамента; подберите её под филамент, чтобы избежать нитей.</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 мм/с</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>Скорость подачи филамента после ретракта</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>При печати верхнего слоя горячее сопло проходит по поверхности на той же высоте, чтобы лучше её выровнять.</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>Включить разглаживание поверхности</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>Скорость сопла при разглаживании</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>Скорость разглаживания</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 мм/с</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>Шаг линий разглаживания. Чем меньше значение, тем плотнее проходы; чем больше, тем реже.</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>Ширина линии разглаживания</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>Чем ниже порог детализации, тем тоньше печать, но не тоньше исходного изображения.</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>Печатать стенку для удаления лишнего пластика перед сменой сопла.</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>Задать угол стенки очистки.</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>Угол стенки</translation>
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
        <translation>Задать положение стенки очистки по оси X</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>Горизонтальное положение (ось X)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>Задать положение стенки очистки по оси Y</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>Вертикальное положение (ось Y)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>Задать размер стенки очистки по оси X</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>Ширина стенки</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>Задать размер стенки очистки по оси Y</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>Глубина стенки</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>Стенка очистки сопла 1</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>Стенка очистки сопла 2</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>Включает обнаружение нависаний и мостов, чтобы мосты меньше провисали. Мост висит в середине и опирается только концами.</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>Коэффициент экструзии при печати мостов. Подберите его по температуре и филаменту, чтобы мосты меньше провисали.</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>Коэффициент экструзии мостов</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>При двух экструдерах контроль температуры простоя держит неиспользуемое сопло подогретым. Рекомендуется для крупных объектов.</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>Экструдер поддержек</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>Печатать дополнительные поддержки под нависающими частями объекта. Поддержки нужны только при печати и удаляются после неё.</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>Включить поддержки</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>Установить плотность нижнего слоя 100% для усиления поддержек.</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>Включить основание поддержек</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>Рисунок поддержек. Прямолинейный — самый распространённый и легко удаляется, прямой контур подходит для больших плоских нависаний, а соты прочны и реже рвутся при удалении.</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>Тип поддержек</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>Плотность поддержек. Чем выше плотность, тем устойчивее поддержки, но тем труднее их удалить.</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>Плотность поддержек</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>Площадь мелких деталей для поддержек</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>Скорость печати поддержек. Рекомендуется более низкая скорость для хорошего сцепления с моделью.</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>Скорость поддержек</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>Угол, начиная с которого строятся поддержки. Если угол между нависающей поверхностью и осью Z превышает заданный, поверхность поддерживается. При 0 поддерживаются все нависания, при 90 — ни одно.</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>Порог нависания</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>Задать коэффициент экструзии поддержек</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>Коэффициент экструзии поддержек</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>Горизонтальный зазор между поддержкой и объектом. Больший зазор облегчает отделение, меньший снижает риск провисания.</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>Зазор поддержек</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>Задать угол печати поддержек</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>Угол поддержек</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>Поддержки расширяются по горизонтали, чтобы объекты, опирающиеся только на них, реже падали.</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>Расширить поддержки</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>Задаёт площадь мелких деталей для поддержек. Если площадь объекта меньше или равна ей, поддержки считают объект мелкой деталью.</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>Площадь мелких деталей для поддержек</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Под объектом печатается основание. Подходит для форм, которые плохо прилипают к столу</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Включить подложку</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>Рисунок основания. Прямолинейное основание устойчивее, сетчатое легче отделяется от объекта и стола.</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>Тип подложки</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>Более высокая плотность улучшает сцепление подложки</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Плотность подложки</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>Вертикальный зазор между основанием и объектом. Чем меньше, тем прочнее соединение; чем больше, тем легче отделить основание.</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>Зазор подложки</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 мм</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>Задать коэффициент экструзии подложки</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>Коэффициент экструзии подложки</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>Расширить подложку, чтобы короткие стороны объекта лучше прилипали к столу.</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>Расширить подложку</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>Форма подложки</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>Форма подложки</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>Выпуклый многоугольник</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>Печатать кайму вокруг основания объекта для лучшего прилипания к столу.</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Включить кайму</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>Ширина каймы (насколько нижний слой выходит наружу). Чем шире, тем прочнее объект держится на столе.</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>Ширина каймы</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 мм</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Ретракт начинается, только если перемещение достаточно длинное. Более высокий порог не даёт механизму подачи истирать филамент частыми ретрактами, но могут появиться нити.</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 мм</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>На каждом слое сопло автоматически поднимается над напечатанными объектами, чтобы не задеть их и не испортить качество.</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>Поднимать сопло только
над напечатанными объектами</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Принудительный ретракт при каждом перемещении по Z.</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>Поднимать сопло при ретракте. В некоторых случаях уменьшает нити.</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>После ретракта филамент снова подаётся с добавкой. Если в начале пути филамента не хватает, добавка увеличивается.</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 мм</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>Ретракт в начале каждого слоя уменьшает наплывы при смене слоя.</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>Перемещения внутри одного контура выполняются без ретракта, чтобы не истирать филамент. Однако могут появиться нити.</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>Не выполнять ретракт после печати внешней оболочки каждого слоя.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>Настройка количества филамента внешней оболочки. Если оболочка деформируется от переэкструзии — уменьшите, если появились мелкие трещины — увеличьте.</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>Настройка экструзии заполнения тонкой оболочки. Заполнение шириной в один проход считается заполнением тонкой оболочки.</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>Настройка количества филамента заполнения. Уменьшение экономит филамент и убирает мелкие наплывы на стыке с оболочкой, но слишком сильное делает объект непрочным, а верх — склонным к провалу.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>Настройка количества филамента верхнего слоя объекта.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>Настройка количества филамента верхних и нижних слоёв объекта.</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Только оболочка</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Только заполнение</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 слоёв</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>Армирующие слои соплом 2 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>Включить/выключить вентилятор.
Улучшает качество печати за счёт охлаждения или нагрева.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>Подаёт горячий воздух при печати, чтобы объект не трескался и не коробился</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>Ускоряет остывание и затвердевание при печати, чтобы объект не провисал</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>Нагревающий вентилятор</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>Нагревающий вентилятор сопла</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>Подаёт горячий воздух при печати, чтобы объект не трескался</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>Охлаждающий вентилятор сопла</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>Скорость охлаждающих вентиляторов.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>Включить охлаждающий вентилятор по достижении заданной высоты.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>Включить охлаждающий вентилятор по достижении заданного слоя.</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>При перемещениях сопло обходит напечатанные части той же высоты. Это предотвращает их деформацию, но обход увеличивает время печати.</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>Задать смещение формы каждого внутреннего слоя</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>Задаёт компенсацию формы каждого слоя объекта. Положительное значение увеличивает площадь формы, отрицательное — уменьшает.</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 мм</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>Задаёт компенсацию каждого слоя объекта. Положительное значение увеличивает площадь отверстия, отрицательное — уменьшает.</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>Включите, чтобы печатать быстрее.</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>Ускорение при печати оболочек.</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>Ускорение оболочек</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>Ускорение при печати внешней поверхности оболочек.</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>Ускорение внешней оболочки</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>Ускорение при печати заполнения.</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>Ускорение заполнения</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>На стыках контуров автоматически подстраивать экструзию, ускорение и замедление.</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>Автоматически калибровать стол после нагрева.</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>Ширина одной линии заполнения по горизонтали</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 мм</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>Ширина одной линии оболочки по горизонтали</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>Ширина линий верха/низа по горизонтали</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>Множитель ширины линий первого слоя. Его увеличение улучшает прилипание к столу.</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-Оболочки перед заполнением: для более точных внешних краёв сначала печатается оболочка, затем заполнение.&lt;/p&gt;&lt;p&gt;-Заполнение перед оболочками: для более прочного соединения оболочки и заполнения сначала печатается заполнение. При малом числе оболочек рисунок заполнения может просвечивать.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>Порядок печати</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>Оболочки перед заполнением</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>Заполнение перед оболочками</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>Отступ цветной струйной печати от поверхности объекта.
Чем ближе точка чернил к контуру, тем насыщеннее цвет. Правильный отступ также уменьшает загрязнение и выцветание цвета.</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>Толщина цветного слоя на поверхности объекта. Чем толще, тем насыщеннее цвет.</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>Настроить количество чернил (C).</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>Настроить количество чернил (M).</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>Настроить количество чернил (Y).</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>Настроить количество чернил (K).</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>Изменить размер стенки очистки цветной струйной печати.</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>Размеры стенки очистки цветной струйной печати. Большая стенка прочнее.</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>Размер стенки очистки</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>Диаметр сопла</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>Тип сопла</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>Конфигурация сопла 2</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>Модель сопла 2</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>При включённой цветной струйной печати лишний филамент автоматически счищается с экструдера и образует стенку очистки.</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>Цветная печать (со стенкой очистки сопла)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>Синхронная печать</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>Настроить качество цвета</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>Качество цвета</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>Более быстрая или экономная печать</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>Подходит для обычной печати</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Стандартно</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>layers</source>
        <translation>слоёв</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>Высота слоя %1, рекомендуется слоёв: %2. (1~%3 слоёв)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>Высота слоя %1, рекомендуется слоёв: %2. (0~%3 слоёв)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>Прямолинейный (быстрая печать, но низкая прочность)
Соты (средняя прочность)
Гироид (высокая прочность)
Ячеистый (высокая прочность)
Концентрический (для гибкого филамента)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>Версия прошивки &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>Версия прошивки &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>Версия прошивки &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>Версия прошивки &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>Версия прошивки &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>Версия прошивки &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>Версия прошивки &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>Версия прошивки &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>Версия прошивки &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>Версия прошивки &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>Версия прошивки &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>Версия прошивки &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>Высота слоя2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>Плотность заполнения2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>Оболочки2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>Скорость печати2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Температура2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>Длина ретракта2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>Скорость ретракта2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>Тип заполнения2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>Располагает швы как можно ближе к углублениям контура.</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>Распределяет швы случайным образом.</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>Объект(ы) и стенка очистки перекрываются. Уменьшите или переместите объект(ы).</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Добавить файл</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>Сохранить как (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>Идёт сохранение файла...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>Не удалось сохранить файл печати в %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Нарезка</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>Не удалось сделать модель полой. Нарезка остановлена.</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>Идёт запись прошивки принтера. Программа закроется, когда запись завершится.</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>Идёт сохранение файла. Программа закроется, когда сохранение завершится.</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>Файл не сохранён. Программа остаётся открытой.</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>Задание печати отправляется на принтер. Дождитесь окончания отправки или отмените её.</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>Не удалось построить ячеистое заполнение. Нарезка остановлена.</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-Прямоугольник: в качестве подложки используется прямоугольная область по форме первого слоя.&lt;/p&gt;&lt;p&gt;-Выпуклый многоугольник: в качестве подложки используется выпуклый многоугольник по форме первого слоя.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>Отступ цветной струйной печати от поверхности объекта.
Чем ближе точка чернил к контуру, тем насыщеннее цвет. Правильный отступ также уменьшает загрязнение и выцветание цвета. </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>Скорость подачи филамента после ретракта</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 слоя</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>Под объектом печатается прямоугольное основание. Подходит для форм, которые плохо прилипают к столу</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>Настроить положение швов на контурах модели.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>Подаёт горячий воздух при печати, чтобы объект не трескался</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>Помогает охлаждению при печати, чтобы филамент не заедал</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>Ускоряет остывание и затвердевание при печати, чтобы объект не провисал</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>Температура, при которой сопло 2 печатает первый слой. Для некоторых филаментов первый слой нужно печатать горячее, чтобы он надёжно прилип к столу.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>МЕДЬ</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Нержавеющая сталь</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>Закалённая сталь</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>Закалённая сталь, высокая темп.</translation>
    </message>
</context>
</TS>
