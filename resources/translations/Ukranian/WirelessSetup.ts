<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер зайнятий. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           Пошук мережі...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> Очікування. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Спроба підключення...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>ІНША МЕРЕЖА</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>Режим AP</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>Спроба підключення...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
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
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Підключена мережа (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>ВІДКЛЮЧИТИ</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Стан пристрою</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Введіть назву мережі (SSID)</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>Введіть назву мережі (SSID)...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Введіть пароль...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ІНФО</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Тип IP</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>Пошук мережі...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>Введіть назву принтера</translation>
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
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Printer IP</source>
        <translation>IP принтера</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Модель принтера</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Назва принтера</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>Знайти й вибрати</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Виберіть мережу</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Налаштування завершено</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Увімкнути Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>Вимкнути Wi-Fi / Змінити налаштування</translation>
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
        <source>This setting did not work.</source>
        <translation>Це налаштування не спрацювало.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>Налаштування WiFi</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>WiFi вимкнено</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>MAC-адреса Wi-Fi 2.5GHz</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  Відтепер принтер працюватиме через WiFi
• USB-кабель можна безпечно від’єднати</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• НЕ вимикайте WiFi Box зараз!</translation>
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
