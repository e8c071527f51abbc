<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FilamentUnload</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>Экструдер нагревается, не прикасайтесь к соплу.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>Принтер не подтвердил запрос. Проверьте принтер и повторите попытку.</translation>
    </message>
    <message>
        <source>Unload Fail</source>
        <translation>Ошибка выгрузки</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt;START&lt;/span&gt; to begin heat up.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Нажмите &lt;span style= font-weight:600;&gt;СТАРТ&lt;/span&gt;, чтобы начать нагрев.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the printer is done extruding, press &lt;span style= font-weight:600;&gt;FINISH&lt;/span&gt;, if not press &lt;span style= font-weight:600;&gt;RETRY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Когда принтер закончит выдавливание, нажмите &lt;span style= font-weight:600;&gt;ГОТОВО&lt;/span&gt;, иначе &lt;span style= font-weight:600;&gt;ПОВТОРИТЬ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;1. Wait for the extruder to heat up.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;2. Please wait while your printer unloads the filament.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;3. After the printer finishes unloading, pull the remaining filament from the feeder inlet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;1. Дождитесь нагрева экструдера.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;2. Подождите, пока принтер выгружает нить.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#4a4a4a;"&gt;3. После выгрузки вытяните остаток нити из входного отверстия.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
