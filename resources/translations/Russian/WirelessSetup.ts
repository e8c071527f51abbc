<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>WirelessSetup</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер занят. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>           Looking for Network...</source>
        <translation>           Поиск сети...</translation>
    </message>
    <message>
        <source> Waiting. . . </source>
        <translation> Ожидание. . . </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attempting connection...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Попытка подключения...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>ДРУГАЯ СЕТЬ</translation>
    </message>
    <message>
        <source>Ap Mode</source>
        <translation>Режим AP</translation>
    </message>
    <message>
        <source>Attempting connection...</source>
        <translation>Попытка подключения...</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>ПОДКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>CONNECT TO NEW NETWORK</source>
        <translation>ПОДКЛЮЧИТЬ К НОВОЙ СЕТИ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Подключённая сеть (SSID)</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>ОТКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Состояние устройства</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Введите имя сети (SSID)</translation>
    </message>
    <message>
        <source>Enter network name(SSID) here...</source>
        <translation>Введите имя сети (SSID)...</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Введите пароль...</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ИНФО</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Тип IP</translation>
    </message>
    <message>
        <source>Looking for Network...</source>
        <translation>Поиск сети...</translation>
    </message>
    <message>
        <source>Name your printer here</source>
        <translation>Введите имя принтера</translation>
    </message>
    <message>
        <source>NetWork Port</source>
        <translation>Сетевой порт</translation>
    </message>
    <message>
        <source>NetWork Status</source>
        <translation>Состояние сети</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Маска сети</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>Режим сети</translation>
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
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Scan &amp; Select One</source>
        <translation>Найти и выбрать</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Выберите сеть</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Настройка завершена</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Start Wi-Fi</source>
        <translation>Включить Wi-Fi</translation>
    </message>
    <message>
        <source>Stop Wireless Connection / Change Setting</source>
        <translation>Отключить Wi-Fi / Изменить настройки</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
    <message>
        <source>The network name and password can only hold letters, digits and signs of Western European alphabets.</source>
        <translation>Имя сети и пароль могут содержать только буквы, цифры и знаки западноевропейских алфавитов.</translation>
    </message>
    <message>
        <source>This setting did not work.</source>
        <translation>Эта настройка не сработала.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Settings</source>
        <translation>Настройки WiFi</translation>
    </message>
    <message>
        <source>WiFi is Off Now</source>
        <translation>WiFi выключен</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>MAC-адрес Wi-Fi 2.5GHz</translation>
    </message>
    <message>
        <source>XXX WiFi BOX</source>
        <translation>XXX WiFi BOX</translation>
    </message>
    <message>
        <source>•  You printer has been setup to use WiFi from now on
• USB cable can be safely remove now</source>
        <translation>•  Теперь принтер будет работать по WiFi
• USB-кабель можно безопасно отсоединить</translation>
    </message>
    <message>
        <source>• DO NOT power off WiFi Box now!</source>
        <translation>• НЕ выключайте WiFi Box сейчас!</translation>
    </message>
    <message>
        <source>The PC is joining %1... %2 s</source>
        <translation>Компьютер подключается к %1... %2 с</translation>
    </message>
    <message>
        <source>The PC&apos;s Wi-Fi cannot be used: NetworkManager&apos;s command-line tool nmcli (Debian package network-manager) is not installed.</source>
        <translation>Wi-Fi компьютера недоступен: не установлена утилита командной строки nmcli из NetworkManager (пакет Debian network-manager).</translation>
    </message>
</context>
</TS>
