<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>Очередь печати</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>Следующее задание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер (МБ)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>Расход филамента</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Время печати</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>УПРАВЛЕНИЕ</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>ОЧИСТИТЬ</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>МБ свободно</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>Файлы изображений (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>Ожидает</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>Несовместимо</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер (МБ)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Время печати</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>В начало</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>Экструдер нагревается, не прикасайтесь к соплу.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>Возьмите чистящую проволоку плоскогубцами и осторожно проведите её через отверстие сопла.
В целях безопасности сопло начнёт остывать через 5 минут.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>Осталось:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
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
        <translation>ПОВТОРИТЬ</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>Принтер не подтвердил запрос. Проверьте принтер и повторите попытку.</translation>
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
        <translation>Диаметр сопла</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Общее время печати</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Тип сопла</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>Лазерный гравёр</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Экструдер</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Экструдер 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Экструдер 2</translation>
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
        <translation>Материал печати</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>Остаток материала</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Как улучшить качество печати</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Больше 3D-моделей в интернете</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>ОНЛАЙН-ГАЛЕРЕЯ</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>СОВЕТЫ ПО ПЕЧАТИ</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>Что дальше?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Снимите модель и нажмите соответствующую кнопку на принтере.</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>Адрес сайта поддержки не задан.</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>Адрес галереи не задан.</translation>
    </message>
</context>
</TS>
