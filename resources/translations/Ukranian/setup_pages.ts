<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Оновлення мікропрограми принтера</translation>
    </message>
    <message>
        <source>Select a Bin</source>
        <translation>Виберіть файл .bin</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Поточна версія</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>ОНОВИТИ ЗАРАЗ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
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
        <translation>Що нового в</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Fix the motor glitch when printing huge object&lt;/p&gt;&lt;p&gt;2. Adjust the temperature settings for small details&lt;/p&gt;&lt;p&gt;3. Fix incorrect display for printing estimated with object smaller than 5 cube mm&lt;/p&gt;&lt;p&gt;4. Improve overall stability&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Усунено збій двигуна під час друку дуже великих об’єктів&lt;/p&gt;&lt;p&gt;2. Налаштовано температуру для дрібних деталей&lt;/p&gt;&lt;p&gt;3. Виправлено оцінку часу для об’єктів, менших за 5 мм³&lt;/p&gt;&lt;p&gt;4. Покращено загальну стабільність&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To ensure optimum printing performance, your printer will be updated now.</source>
        <translation>Для оптимальної роботи принтер зараз буде оновлено.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;DO NOT&lt;/span&gt; power off your printer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;НЕ&lt;/span&gt; вимикайте принтер.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware version is already updated.</source>
        <translation>Мікропрограму вже оновлено.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style=&quot; font-weight:600;&quot;&gt;RETRY&lt;/span&gt; to download the update file again. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Натисніть &lt;span style=&quot; font-weight:600;&quot;&gt;ПОВТОР&lt;/span&gt;, щоб знову завантажити файл оновлення. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update failed...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Не вдалося оновити мікропрограму...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Firmware update&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Оновлення мікропрограми&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please connect to the printer via &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Підключіть принтер через &lt;span style=&quot; font-weight:600;&quot;&gt;USB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Downloading update file...</source>
        <translation>Завантаження файлу оновлення…</translation>
    </message>
    <message>
        <source>This program does not include the firmware image for this printer. Press UPGRADE NOW to choose an image file from the printer&apos;s maker, or CANCEL to keep the current firmware.</source>
        <translation>Ця програма не містить образу прошивки для цього принтера. Натисніть ОНОВИТИ ЗАРАЗ, щоб вибрати файл образу від виробника принтера, або СКАСУВАТИ, щоб залишити поточну прошивку.</translation>
    </message>
</context>
<context>
    <name>PrinterMonitor</name>
    <message>
        <source>Select Folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Знімок</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Відкрити знімок</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
</context>
<context>
    <name>SetupCalibrate</name>
    <message>
        <source>Press START to begin calibration.</source>
        <translation>Натисніть СТАРТ, щоб почати калібрування.</translation>
    </message>
    <message>
        <source>Extruder is moving.  this process may take up to 5 minutes.</source>
        <translation>Екструдер рухається. Зачекайте.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; Next&lt;/span&gt; to continue the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Натисніть &lt;span style= font-weight:600;&gt; ДАЛІ&lt;/span&gt;, щоб продовжити калібрування.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration in progress. This process may take up to 5 minutes.</source>
        <translation>Триває калібрування. Це може тривати до 5 хвилин.</translation>
    </message>
    <message>
        <source>Calibration is completed, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Калібрування завершено. Натисніть кнопку B на модулі екструдера, щоб прибрати датчик.</translation>
    </message>
    <message>
        <source>Calibration Fail, Press button B on the Nozzle Module to disable detect module.</source>
        <translation>Помилка калібрування. Натисніть кнопку B на модулі екструдера, щоб прибрати датчик.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press &lt;span style= font-weight:600;&gt; FINISH&lt;/span&gt; to finish the calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Натисніть &lt;span style= font-weight:600;&gt; ГОТОВО&lt;/span&gt;, щоб завершити калібрування.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Checking your print-bed level , this process may take up to 5 minutes.</source>
        <translation>Перевірка вирівнювання столу, це може тривати до 5 хвилин.</translation>
    </message>
    <message>
        <source>Your printer is proper leveled and ready for next print.</source>
        <translation>Принтер правильно вирівняний і готовий до наступного друку.</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>Що далі?</translation>
    </message>
    <message>
        <source>Your print-bed is not properly leveled, this could affect the printing quality.</source>
        <translation>Стіл вирівняний неправильно, це може погіршити якість друку.</translation>
    </message>
    <message>
        <source>Calibration error. The steps read 0,0,0, but there is still a problem with the print-bed level. Please contact customer support.</source>
        <translation>Помилка калібрування. Кроки дорівнюють 0,0,0, але проблема з вирівнюванням столу залишається. Зверніться до служби підтримки.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Press&lt;span style= font-weight:600;&gt; TROUBLESHOOTING&lt;/span&gt; for more help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Натисніть&lt;span style= font-weight:600;&gt; ДОПОМОГА&lt;/span&gt;, щоб отримати допомогу.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Once you are finished, press &lt;span style= font-weight:600;&gt; CONTINUE&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Після завершення натисніть&lt;span style= font-weight:600;&gt; ПРОДОВЖИТИ&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>Адресу сайту підтримки не задано.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛІ</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>TROUBLE SHOOTING</source>
        <translation>ДОПОМОГА</translation>
    </message>
    <message>
        <source>ADJUST NOW</source>
        <translation>НАЛАШТУВАТИ</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОВЖИТИ</translation>
    </message>
    <message>
        <source>Press START to begin the calibration.</source>
        <translation>Натисніть СТАРТ, щоб почати калібрування.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Enable Detect Module&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Press button A on the Nozzle Module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;Увімкніть датчик&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span&gt;Натисніть кнопку A на модулі сопла&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>КРОКИ</translation>
    </message>
    <message>
        <source>Adjust each knob with the corresponding number of steps.
Note: 1 whole turn (360°) = 4 steps</source>
        <translation>Поверніть кожен гвинт на вказану кількість кроків.
Примітка: 1 повний оберт (360°) = 4 кроки</translation>
    </message>
</context>
<context>
    <name>SetupInfo</name>
    <message>
        <source>Poor</source>
        <translation>Слабкий</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Добрий</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Calibrate Value</source>
        <translation>Значення калібрування</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Назва принтера</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>Тип принтера</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версія мікропрограми</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Загальний час друку</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>Останнє використання</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Тип підключення</translation>
    </message>
    <message>
        <source>Printer WIFI IP</source>
        <translation>IP-адреса Wi-Fi принтера</translation>
    </message>
    <message>
        <source>WIFI MAC Address</source>
        <translation>MAC-адреса Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI Signal Strength</source>
        <translation>Рівень сигналу Wi-Fi</translation>
    </message>
    <message>
        <source>Printer Ethernet IP</source>
        <translation>IP-адреса Ethernet принтера</translation>
    </message>
    <message>
        <source>Ethernet MAC Address</source>
        <translation>MAC-адреса Ethernet</translation>
    </message>
    <message>
        <source>WLAN Version</source>
        <translation>Версія WLAN</translation>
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
        <translation>(Спочатку виконайте паркування.)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Home Axes</source>
        <translation>Паркування осей</translation>
    </message>
</context>
<context>
    <name>SetupOthers</name>
    <message>
        <source>Buzzer</source>
        <translation>Звуковий сигнал</translation>
    </message>
    <message>
        <source>Auto Level</source>
        <translation>Автовирівнювання</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ЗА ЗАМОВЧУВАННЯМ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
</context>
<context>
    <name>SetupZOffset</name>
    <message>
        <source>ACCEPT</source>
        <translation>ПРИЙНЯТИ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ЗА ЗАМОВЧУВАННЯМ</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Після</translation>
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
