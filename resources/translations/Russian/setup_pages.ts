<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Обновление прошивки принтера</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>Выберите файл .bin</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Текущая версия</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>ОБНОВИТЬ СЕЙЧАС</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОР</translation>
    </message>
    <message>
        <source>What&apos;s New with</source>
        <translation>Что нового в</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Устранён сбой двигателя при печати очень больших объектов&lt;/p&gt;&lt;p&gt;2. Настроена температура для мелких деталей&lt;/p&gt;&lt;p&gt;3. Исправлена оценка времени для объектов меньше 5 мм³&lt;/p&gt;&lt;p&gt;4. Повышена общая стабильность&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>Для оптимальной работы принтера сейчас будет выполнено обновление.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;НЕ&lt;/span&gt; выключайте принтер.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>Прошивка уже обновлена.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Нажмите &lt;span style=&quot; font-weight:600;&quot;&gt;ПОВТОР&lt;/span&gt;, чтобы снова загрузить файл обновления. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Не удалось обновить прошивку...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Обновление прошивки&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Подключите принтер по &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>Загрузка файла обновления…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>В этой программе нет образа прошивки для этого принтера. Нажмите ОБНОВИТЬ СЕЙЧАС, чтобы выбрать файл образа от производителя принтера, или ОТМЕНА, чтобы оставить текущую прошивку.</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть снимок</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>Нажмите СТАРТ, чтобы начать калибровку.</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>Экструдер перемещается. Подождите.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Нажмите &lt;span style= font-weight:600;&gt; ДАЛЕЕ&lt;/span&gt;, чтобы продолжить калибровку.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>Идёт калибровка. Это может занять до 5 минут.</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Калибровка завершена. Нажмите кнопку B на модуле экструдера, чтобы убрать датчик.</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Ошибка калибровки. Нажмите кнопку B на модуле экструдера, чтобы убрать датчик.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Нажмите &lt;span style= font-weight:600;&gt; ГОТОВО&lt;/span&gt;, чтобы завершить калибровку.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>Проверка выравнивания стола, это может занять до 5 минут.</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>Принтер правильно выровнен и готов к следующей печати.</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>Что дальше?</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>Стол выровнен неправильно, это может ухудшить качество печати.</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>Ошибка калибровки. Шаги равны 0,0,0, но проблема с выравниванием стола сохраняется. Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Нажмите&lt;span style= font-weight:600;&gt; ПОМОЩЬ&lt;/span&gt;, чтобы получить помощь.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;По завершении нажмите&lt;span style= font-weight:600;&gt; ПРОДОЛЖИТЬ&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>Адрес сайта поддержки не задан.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>ПОМОЩЬ</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>НАСТРОИТЬ</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>Нажмите СТАРТ, чтобы начать калибровку.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Включите датчик&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Нажмите кнопку A на модуле сопла&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>ШАГИ</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>Поверните каждый винт на указанное число шагов.
Примечание: 1 полный оборот (360°) = 4 шага</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>Слабый</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хороший</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>Значения калибровки</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Тип принтера</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Общее время печати</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>Последнее использование</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Тип подключения</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>IP-адрес Wi-Fi принтера</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>MAC-адрес Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>Уровень сигнала Wi-Fi</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>IP-адрес Ethernet принтера</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>MAC-адрес Ethernet</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>Версия WLAN</translation>
    </message>
</context>
<context>
    <name>SetupJog</name>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>(Need to go home first.)</source>
        <translation>(Сначала выполните парковку.)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>Парковка осей</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>Автовыравнивание</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>ПРИНЯТЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
</context>
</TS>
