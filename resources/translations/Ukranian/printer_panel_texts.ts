<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>Черга друку</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>Наступне завдання</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір (МБ)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>Витрата філаменту</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Час друку</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Черга</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Вільно</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>КЕРУВАННЯ</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>ОНОВИТИ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>ОЧИСТИТИ</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>МБ вільно</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>Файли зображень (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>Очікує</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>Несумісне</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір (МБ)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Час друку</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>На початок</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адреса ел. пошти</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Підтвердити</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>Екструдер нагрівається, не торкайтеся сопла.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>Візьміть чистильний дріт плоскогубцями й обережно проведіть його крізь отвір сопла.
З міркувань безпеки сопло почне охолоджуватися через 5 хвилин.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>Залишилось:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТИ</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>Принтер не підтвердив запит. Перевірте принтер і спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Діаметр сопла</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Загальний час друку</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Тип сопла</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>Лазерний гравер</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Екструдер</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Екструдер 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Екструдер 2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>Матеріал друку</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>Залишок матеріалу</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Як покращити якість друку</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Більше 3D-моделей в інтернеті</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>ОНЛАЙН-ГАЛЕРЕЯ</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>ПОРАДИ З ДРУКУ</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>Що далі?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Зніміть модель і натисніть відповідну кнопку на принтері.</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>Адресу сайту підтримки не задано.</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>Адресу галереї не задано.</translation>
    </message>
</context>
</TS>
