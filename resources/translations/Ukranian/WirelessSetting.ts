<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер зайнятий. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Виберіть мережу</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Виберіть мережу</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Виберіть пристрій</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           Зайнято іншим пристроєм...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           Отримання завдання...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           Отримання завдання...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1: не вдалося підключитися до %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>Знайдено: %1</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ До цього пристрою можна підключитися в режимі AP без наявної бездротової мережі</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ Пристрій переведено в режим пристрою

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- Складно підтримувати пристрій в актуальному стані</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- У цьому режимі немає доступу до Інтернету</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Пристрій переведено в режим AP&lt;/p&gt;&lt;p&gt;- Поки ви підключені до цього пристрою, Інтернет недоступний.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;НЕ&lt;/span&gt; вимикайте WiFi Box зараз!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Одночасне підключення до WiFi Box та Інтернету&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>ІНША МЕРЕЖА</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>Режим AP</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Before switching, make sure:</source>
        <translation>Перед перемиканням підготуйте:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>ПЕРЕЙМЕНУВАТИ ПРИНТЕР</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРИТИ</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>ПІДКЛЮЧИТИ</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>ПІДКЛЮЧИТИ ДО НОВОЇ МЕРЕЖІ</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОВЖИТИ</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>Не вдається підключитися до цієї мережі</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>Підключення до WiFi Box без наявної бездротової мережі
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Підключена мережа (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>Модель підключеного принтера</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Підключення ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>Підключення до пристрою...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>Продовжити налаштування?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>НАПРЯМУ (РЕЖИМ AP)</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP пристрою</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Стан пристрою</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>Введіть дані мережі</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Введіть назву мережі (SSID)</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Введіть пароль...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версія прошивки</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>ПОЧАТИ</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>Задайте нову назву пристрою</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>Назву (SSID) вашої бездротової мережі</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>Пароль вашої бездротової мережі</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>Однак...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ІНФО</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Тип IP</translation>
    </message>
    <message>
        <source>In Device Mode, you can:</source>
        <translation>У режимі пристрою можна:</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>Складно підтримувати прошивку WiFi Box в актуальному стані</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>Складно підтримувати прошивку WiFi Box в актуальному стані</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>Підтримувати прошивку WiFi Box в актуальному стані</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>Пошук мереж ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>З’єднання втрачено під час налаштування</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>ЗАВДАННЯ</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛІ</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>ІНШИМ РАЗОМ</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>НІ, ВИКОРИСТАТИ МОЮ МЕРЕЖУ</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>Мережевий порт</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>Стан мережі</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Маска мережі</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Режим мережі</translation>
    </message>
    <message>
        <source>New update is available now</source>
        <translation>Доступне нове оновлення</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>Наступне завдання</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>Немає завдань</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>Перевірте пароль і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Назва принтера</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>S/N принтера</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Назва принтера</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>SWITCH TO AP MODE</source>
        <translation>ПЕРЕЙТИ В РЕЖИМ AP</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Налаштування завершено</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Показати додаткові налаштування</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Системний час</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>ПОВТОРИТИ</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Назва мережі та пароль можуть містити лише літери, цифри та знаки західноєвропейських алфавітів.</translation>
    </message>
    <message>
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>Не вдалося підключитися до пристрою. Переконайтеся, що пристрій поруч і підключений до живлення.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ОНОВИТИ</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>ОНОВИТИ ЗАРАЗ</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>USB-підключення</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>Оновіть WiFi Box зараз, щоб підвищити продуктивність і стабільність</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>Оновлення WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Час роботи</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623: не вдалося підключитися до QRTWLAN</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>IP WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>IP-адреса WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>Модель WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>Назва WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>SSID WiFi Box</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>MAC-адреса Wi-Fi 2.5GHz</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неправильний пароль</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>ТАК, ВИКОРИСТАТИ РЕЖИМ AP</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>Ви збираєтеся підключитися до цього пристрою в режимі AP. Продовжити?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>Ви збираєтеся використовувати WiFi Box у режимі AP. Продовжити?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>WiFi Box можна використовувати в режимі AP без наявної бездротової мережі</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>Поки ви підключені до WiFi Box, Інтернет недоступний</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>Поки ви підключені до WiFi Box у режимі AP, Інтернет недоступний</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>Тепер можна продовжити роботу з WiFi Box</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>WiFi Box оновлено!</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>Комп&apos;ютер підключається до %1... %2 с</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>Wi-Fi комп&apos;ютера недоступний: не встановлено утиліту командного рядка nmcli з NetworkManager (пакет Debian network-manager).</translation>
    </message>
</context>
</TS>
