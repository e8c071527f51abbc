<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RatingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Document your print by dragging an image here</source>
        <translation>Перетащите сюда изображение, чтобы сохранить снимок печати</translation>
    </message>
    <message>
        <source>Was your last print successful?</source>
        <translation>Последняя печать прошла успешно?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Rate your last print</source>
        <translation>Оцените печать</translation>
    </message>
    <message>
        <source>Leave a note...</source>
        <translation>Оставить заметку...</translation>
    </message>
    <message>
        <source>How did you feel about your last print?</source>
        <translation>Как вам последняя печать?</translation>
    </message>
    <message>
        <source>Upload Model Snapshot</source>
        <translation>Загрузить фото модели</translation>
    </message>
    <message>
        <source>Select from computer</source>
        <translation>Выбрать на компьютере</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Оставить комментарий</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Why Was it not successful?</source>
        <translation>Почему печать не удалась?</translation>
    </message>
    <message>
        <source>leave a comment here</source>
        <translation>оставьте комментарий здесь</translation>
    </message>
    <message>
        <source>Print Setting</source>
        <translation>Параметры печати</translation>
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
        <source>File Version</source>
        <translation>Версия файла</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Тип принтера</translation>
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
        <source>Shells</source>
        <translation>Оболочки</translation>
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
        <source>Supports</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <source>-- Support Type</source>
        <translation>-- Тип поддержек</translation>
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
        <source>-- Supports Gap</source>
        <translation>-- Зазор поддержек</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- Расширение поддержек</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>-- Raft Type</source>
        <translation>-- Тип подложки</translation>
    </message>
    <message>
        <source>-- Raft Gap</source>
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
        <source>Nozzle Type</source>
        <translation>Тип сопла</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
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
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>Температура стола для первого слоя</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>Температура нагреваемого стола</translation>
    </message>
    <message>
        <source>Change Bed Temperature At Specific Layer</source>
        <translation>Изменение температуры стола</translation>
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
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>Скорость заполнения верха</translation>
    </message>
    <message>
        <source>Bottom Surface</source>
        <translation>Нижняя поверхность</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Камера печати</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>Порог детализации</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>Не пересекать напечатанные части без экструзии</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>Обнаружение мостов</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--Коэффициент экструзии мостов</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>Контроль температуры в простое</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>Внутренние оболочки (смещения)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>Обычная скорость оболочек</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>Скорость поверхности оболочек</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>Скорость оболочки малого радиуса (радиус &lt; 6,5 мм)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>Обычная скорость заполнения</translation>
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
        <source>--SupportsExtruder</source>
        <translation>--Экструдер поддержек</translation>
    </message>
    <message>
        <source>--Raft Type</source>
        <translation>--Тип подложки</translation>
    </message>
    <message>
        <source>Rectilinear</source>
        <translation>Прямолинейный</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--Плотность подложки</translation>
    </message>
    <message>
        <source>--Raft Gap</source>
        <translation>--Зазор подложки</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--Коэффициент экструзии подложки</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--Плотность поддержек</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--Порог нависания</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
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
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--Угол поддержек</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--Расширение поддержек</translation>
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
        <translation>Порог срабатывания (мин. длина перемещения)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>Подъём сопла при ретракте</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>Доп. пруток после перемещения &lt; ретракт</translation>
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
        <source>Extrusion Ratio</source>
        <translation>Коэффициент экструзии</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>Коэффициент экструзии оболочки</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>Коэффициент экструзии заполнения оболочки</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>Коэффициент экструзии заполнения</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>Разглаживание поверхности</translation>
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
        <source>Reinforcement</source>
        <translation>Армирование</translation>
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
        <source>APPLY TO NEXT PRINT</source>
        <translation>ПРИМЕНИТЬ К СЛЕДУЮЩЕЙ ПЕЧАТИ</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>ИСТОРИЯ ПЕЧАТИ</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Напечатано </translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Не удалось загрузить %1: %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>Пустое</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>Сплошное</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>Тонкие</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>Обычные</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>Толстые</translation>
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
        <translation>Быстрая</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>Прямолинейный</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>Соты</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>Гироид</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Концентрический</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Ячеистый</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>Облегчённое</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>По контуру</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>Экструдер</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>слоёв</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>Только оболочка</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>Только заполнение</translation>
    </message>
</context>
</TS>
