<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>Применить изменённые</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>Не показывать сегодня</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>В модели обнаружена проблема.
Исправить объект автоматически с помощью VOZazaro?</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>Ошибка нарезки.
Проверьте тип файла модели и повторите попытку.</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Очистите печатающие головки.
Сопла принтера рекомендуется очищать через каждые 25 часов печати. Очистить сейчас?

Примечание: регулярное обслуживание сопел необходимо для продления срока службы печатающих головок и качества печати.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>Если вы не планируете печатать 24 часа или дольше, рекомендуем извлечь чернильный картридж из принтера и закрыть его колпачком. Так чернила не высохнут и прослужат дольше.

Перед следующей печатью не забудьте откалибровать принтер после установки картриджа на место.
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>Мало чернил, замените картриджи (§).</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>В модели обнаружена проблема.
В сетке модели есть отверстие. Это может ухудшить качество печати.</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>Материалы, загруженные в оба экструдера, плохо сочетаются. Всё равно использовать эти настройки материала?</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>Высота слоя слишком мала, при нарезке возможны проблемы. Продолжить?</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>Очистите печатающие головки.</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>Сопла принтера рекомендуется очищать через каждые 25 часов печати. Очистить сейчас?</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>Сопла принтера рекомендуется очищать через каждые 15 часов печати. Очистить сейчас?</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Примечание: регулярное обслуживание сопел необходимо для продления срока службы печатающих головок и качества печати.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>Если вы не планируете печатать 24 часа или дольше, рекомендуем извлечь чернильный картридж из принтера и закрыть его колпачком. Так чернила не высохнут и прослужат дольше. </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>Чтобы чернильные картриджи не высохли при печати моделей без чернил, извлеките их и наденьте защитные колпачки. Так чернила прослужат дольше.</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>G-код содержит неподдерживаемую настройку температуры</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>Можно печатать с изменёнными нами настройками</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>будет изменена на</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>Сопло</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>Нагревательный стол</translation>
    </message>
</context>
</TS>
