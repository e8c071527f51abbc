<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>Застосувати змінені</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>Купити</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>Не показувати сьогодні</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>У моделі виявлено проблему.
Виправити об’єкт автоматично за допомогою VOZazaro?</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>Помилка нарізання.
Перевірте тип файлу моделі та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Очистьте друкувальні головки.
Сопла принтера рекомендовано очищати після кожних 25 годин друку. Очистити зараз?

Примітка: регулярне обслуговування сопел необхідне для подовження терміну служби друкувальних головок і якості друку.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>Якщо ви не плануєте друкувати 24 години або довше, радимо вийняти чорнильний картридж із принтера й закрити його ковпачком. Так чорнило не висохне й прослужить довше.

Перед наступним друком не забудьте відкалібрувати принтер після встановлення картриджа на місце.
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>Замало чорнила, замініть картриджі (§).</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>У моделі виявлено проблему.
У сітці моделі є отвір. Це може погіршити якість друку.</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>Матеріали, завантажені в обидва екструдери, погано поєднуються. Усе одно використати ці налаштування матеріалу?</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>Висота шару замала, під час нарізання можливі проблеми. Продовжити?</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>Очистьте друкувальні головки.</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>Сопла принтера рекомендовано очищати після кожних 25 годин друку. Очистити зараз?</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>Сопла принтера рекомендовано очищати після кожних 15 годин друку. Очистити зараз?</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Примітка: регулярне обслуговування сопел необхідне для подовження терміну служби друкувальних головок і якості друку.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>Якщо ви не плануєте друкувати 24 години або довше, радимо вийняти чорнильний картридж із принтера й закрити його ковпачком. Так чорнило не висохне й прослужить довше. </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>Щоб чорнильні картриджі не висохли під час друку моделей без чорнила, вийміть їх і надіньте захисні ковпачки. Так чорнило прослужить довше.</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>G-код містить непідтримуване налаштування температури</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>Можна друкувати зі зміненими нами налаштуваннями</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>буде змінено на</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>Сопло</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>Нагрівальний стіл</translation>
    </message>
</context>
</TS>
