<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>Задание завершено</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>Осталось (примерно):</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Подробности ошибки</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>Назад к панели</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>Задание будет отменено, если пауза длится более 3 минут.</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>Очистка сопла</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>Загрузка нити</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>Выгрузка нити</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Ручной режим</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Смещение Z</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Беспроводная сеть</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Экструдер</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Нить</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>УСТРАНЕНИЕ НЕПОЛАДОК</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>Нагревательный стол</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Экструдер1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>Нить1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Экструдер2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Камера печати</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>Нить2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Очередь печати</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>Принтер не в сети. Что делать?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>Убедитесь, что принтер включен и подключен к компьютеру.</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>Почему принтер не в сети?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Извлеките модель и нажмите кнопку на принтере.</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>«Что дальше?»</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Узнайте, как улучшить качество печати.</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>СОВЕТЫ</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>ГАЛЕРЕЯ</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Найдите другие 3D-модели в сети.</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>Обнаружена ошибка принтера. Перезапустите VOZazaro и принтер, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>Проблема осталась?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>ПОМОЩЬ</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>Не удается устранить?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>СВЯЗАТЬСЯ</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>Служба поддержки:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Код ошибки:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>Добавить WiFi Box (режим AP)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>Принтер не подключен</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Готов...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Нагрев</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>Охлаждение</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>Охлаждение завершено</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>Запуск печати</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>Печать окончена</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>Завершено...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>Печать отменена</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>Что-то не так...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Обновление прошивки...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>Произошла неизвестная ошибка принтера (например, кратковременное отключение USB); перезапустите принтер перед следующим заданием.</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Расчет</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Определение...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>Вы подключены к WiFi Box, но он не подключен к принтеру. Проверьте USB-подключение WiFi Box к принтеру.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер занят. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>Принтер не подтвердил запрос. Проверьте принтер и повторите попытку.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>Адрес галереи не задан.</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>Адрес сайта поддержки не задан.</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/ru/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/ru/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
</TS>
