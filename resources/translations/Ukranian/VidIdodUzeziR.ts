<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>Завдання завершено</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>Залишилось (приблизно):</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Подробиці помилки</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>Назад до панелі</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>Завдання буде скасовано, якщо пауза триває понад 3 хвилини.</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>Очищення сопла</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>Завантаження нитки</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>Вивантаження нитки</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Ручний режим</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Зміщення Z</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Бездротова мережа</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Екструдер</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Нитка</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>УСУНЕННЯ НЕСПРАВНОСТЕЙ</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>Нагрівальний стіл</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Екструдер1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>Нитка1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Екструдер2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Камера друку</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>Нитка2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Черга друку</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>Принтер не в мережі. Що робити?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>Переконайтеся, що принтер увімкнено й підключено до комп'ютера.</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>Чому принтер не в мережі?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Вийміть модель і натисніть кнопку на принтері.</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>«Що далі?»</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Дізнайтеся, як покращити якість друку.</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>ПОРАДИ</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>ГАЛЕРЕЯ</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Знайдіть інші 3D-моделі в мережі.</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>Виявлено помилку принтера. Перезапустіть VOZazaro і принтер, перш ніж продовжити.</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>Проблема залишилась?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>ДОПОМОГА</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>Не вдається усунути?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>ЗВ'ЯЗАТИСЯ</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>Служба підтримки:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Код помилки:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРИТИ</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>Додати WiFi Box (режим AP)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>Принтер не підключено</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Готовий...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Нагрівання</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>Охолодження</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>Охолодження завершено</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>Запуск друку</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>Друк закінчено</translation>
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
        <translation>Друк скасовано</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Зайнятий</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>Щось не так...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>Оновлення прошивки...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>Сталася невідома помилка принтера (наприклад, коротке відключення USB); перезапустіть принтер перед наступним завданням.</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Розрахунок</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>Визначення...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>Ви підключені до WiFi Box, але він не підключений до принтера. Перевірте USB-з'єднання WiFi Box із принтером.</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Принтер зайнятий. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>Принтер не підтвердив запит. Перевірте принтер і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>Адресу галереї не задано.</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>Адресу сайту підтримки не задано.</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/uk/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/uk/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
</TS>
