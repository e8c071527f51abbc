<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>WirelessSetting</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер занят. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Select a Network</source>
        <translation>Выберите сеть</translation>
    </message>
    <message>
        <source>Select a network</source>
        <translation>Выберите сеть</translation>
    </message>
    <message>
        <source>Select a device</source>
        <translation>Выберите устройство</translation>
    </message>
    <message>
        <source>           Occupied by another device...</source>
        <translation>           Занято другим устройством...</translation>
    </message>
    <message>
        <source>           Receiving Task...</source>
        <translation>           Получение задания...</translation>
    </message>
    <message>
        <source>           Receiving task...</source>
        <translation>           Получение задания...</translation>
    </message>
    <message>
        <source>%1 could not connect to %2</source>
        <translation>%1: не удалось подключиться к %2</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>Найдено: %1</translation>
    </message>
    <message>
        <source>+ You can connect to this device in AP mode without an existing wireless network</source>
        <translation>+ К этому устройству можно подключиться в режиме AP без существующей беспроводной сети</translation>
    </message>
    <message>
        <source>+ Your device has been set to Device mode

</source>
        <translation>+ Устройство переведено в режим устройства

</translation>
    </message>
    <message>
        <source>- It's hard to keep your device up to date</source>
        <translation>- Сложно поддерживать устройство в актуальном состоянии</translation>
    </message>
    <message>
        <source>- You cannot access Internet in this mode</source>
        <translation>- В этом режиме нет доступа к Интернету</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Your device has been set to AP mode&lt;/p&gt;&lt;p&gt;- When you are connect to this device, you cannot access to the Internet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;+ Устройство переведено в режим AP&lt;/p&gt;&lt;p&gt;- Пока вы подключены к этому устройству, Интернет недоступен.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;DO NOT&lt;/span&gt; power off WiFi Box now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;НЕ&lt;/span&gt; выключайте WiFi Box сейчас!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connect to the WiFi Box and Internet simultaneously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Одновременное подключение к WiFi Box и Интернету&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ADD OTHERS</source>
        <translation>ДРУГАЯ СЕТЬ</translation>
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
        <translation>Перед переключением подготовьте:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>CHANGE PRINTER NAME</source>
        <translation>ПЕРЕИМЕНОВАТЬ ПРИНТЕР</translation>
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
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>Can't connect to this network</source>
        <translation>Не удаётся подключиться к этой сети</translation>
    </message>
    <message>
        <source>Connect to the WiFi Box without an existing wireless network
</source>
        <translation>Подключение к WiFi Box без существующей беспроводной сети
</translation>
    </message>
    <message>
        <source>Connected Network (SSID)</source>
        <translation>Подключённая сеть (SSID)</translation>
    </message>
    <message>
        <source>Connected Printer Model</source>
        <translation>Модель подключённого принтера</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение ...</translation>
    </message>
    <message>
        <source>Connecting to your device...</source>
        <translation>Подключение к устройству...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Continue with setup process ?</source>
        <translation>Продолжить настройку?</translation>
    </message>
    <message>
        <source>DIRECT CONNECT (AP MODE)</source>
        <translation>НАПРЯМУЮ (РЕЖИМ AP)</translation>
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
        <translation>IP устройства</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Состояние устройства</translation>
    </message>
    <message>
        <source>Enter Network Information</source>
        <translation>Введите данные сети</translation>
    </message>
    <message>
        <source>Enter network name (SSID) here</source>
        <translation>Введите имя сети (SSID)</translation>
    </message>
    <message>
        <source>Enter password here...</source>
        <translation>Введите пароль...</translation>
    </message>
    <message>
        <source>FWupgrade</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>НАЧАТЬ</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Give a new name for your device</source>
        <translation>Задайте новое имя устройства</translation>
    </message>
    <message>
        <source>Have your wireless network's name (SSID)</source>
        <translation>Имя (SSID) вашей беспроводной сети</translation>
    </message>
    <message>
        <source>Have your wireless network's password</source>
        <translation>Пароль вашей беспроводной сети</translation>
    </message>
    <message>
        <source>However...</source>
        <translation>Однако...</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ИНФО</translation>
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
        <translation>В режиме устройства можно:</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi Box firmware update to date</source>
        <translation>Сложно поддерживать прошивку WiFi Box в актуальном состоянии</translation>
    </message>
    <message>
        <source>It's hard to keep your WiFi box firmware update to date</source>
        <translation>Сложно поддерживать прошивку WiFi Box в актуальном состоянии</translation>
    </message>
    <message>
        <source>Keep WiFi Box firmware up to date</source>
        <translation>Поддерживать прошивку WiFi Box в актуальном состоянии</translation>
    </message>
    <message>
        <source>Looking for networks ...</source>
        <translation>Поиск сетей ...</translation>
    </message>
    <message>
        <source>Lost connection during setup</source>
        <translation>Соединение потеряно во время настройки</translation>
    </message>
    <message>
        <source>MANAGE TASKS</source>
        <translation>ЗАДАНИЯ</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>NEXT TIME, PLEASE</source>
        <translation>В ДРУГОЙ РАЗ</translation>
    </message>
    <message>
        <source>NO. I WANT TO USE MY NETWORK</source>
        <translation>НЕТ, ИСПОЛЬЗОВАТЬ МОЮ СЕТЬ</translation>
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
        <source>New update is available now</source>
        <translation>Доступно новое обновление</translation>
    </message>
    <message>
        <source>Next Task</source>
        <translation>Следующее задание</translation>
    </message>
    <message>
        <source>No Task Now</source>
        <translation>Нет заданий</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Please check your password and try again.</source>
        <translation>Проверьте пароль и повторите попытку.</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>Printer S/N</source>
        <translation>S/N принтера</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>ВЕРНУТЬСЯ</translation>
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
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Setup completed</source>
        <translation>Настройка завершена</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Показать дополнительные настройки</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Системное время</translation>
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
        <source>There is a problem connecting to your device.Make sure the device is nearby and connected to power.</source>
        <translation>Не удалось подключиться к устройству. Убедитесь, что устройство находится рядом и подключено к питанию.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>ОБНОВИТЬ СЕЙЧАС</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <translation>USB-подключение</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Update your WiFi Box now to receive improved performance &amp; stability</source>
        <translation>Обновите WiFi Box сейчас, чтобы повысить производительность и стабильность</translation>
    </message>
    <message>
        <source>Updating WiFi Box...</source>
        <translation>Обновление WiFi Box...</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>VUR-Vu.Zud.X+.15623 could not connect to QRTWLAN</source>
        <translation>VUR-Vu.Zud.X+.15623: не удалось подключиться к QRTWLAN</translation>
    </message>
    <message>
        <source>WiFi Box IP</source>
        <translation>IP WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box IP address</source>
        <translation>IP-адрес WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Model</source>
        <translation>Модель WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box Name</source>
        <translation>Имя WiFi Box</translation>
    </message>
    <message>
        <source>WiFi Box SSID</source>
        <translation>SSID WiFi Box</translation>
    </message>
    <message>
        <source>Wireless 2.5GHz MAC address</source>
        <translation>MAC-адрес Wi-Fi 2.5GHz</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>YES, LET ME USE AP MODE</source>
        <translation>ДА, ИСПОЛЬЗОВАТЬ РЕЖИМ AP</translation>
    </message>
    <message>
        <source>You are about to connect to this device in AP mode. Are you sure ?</source>
        <translation>Вы собираетесь подключиться к этому устройству в режиме AP. Продолжить?</translation>
    </message>
    <message>
        <source>You are about to use WiFi Box in AP mode. Are you sure?</source>
        <translation>Вы собираетесь использовать WiFi Box в режиме AP. Продолжить?</translation>
    </message>
    <message>
        <source>You can use WiFi Box in AP mode without an existing wireless network</source>
        <translation>WiFi Box можно использовать в режиме AP без существующей беспроводной сети</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box</source>
        <translation>Пока вы подключены к WiFi Box, Интернет недоступен</translation>
    </message>
    <message>
        <source>You cannot access internet while connected to the WiFi Box in AP mode</source>
        <translation>Пока вы подключены к WiFi Box в режиме AP, Интернет недоступен</translation>
    </message>
    <message>
        <source>You may continue using your WiFi Box now</source>
        <translation>Теперь можно продолжить работу с WiFi Box</translation>
    </message>
    <message>
        <source>Your WiFi Box has been updated!</source>
        <translation>WiFi Box обновлён!</translation>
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
