<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>Гаряча лінія підтримки：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Сайт підтримки：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>Помилка нагрівання.
Вимкніть принтер і зверніться до сервісного центру.
КОД ПОМИЛКИ: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>Помилка нагрівання.
Вимкніть принтер і зверніться до сервісного центру.
КОД ПОМИЛКИ: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>Помилка нагрівання.
Вимкніть принтер і зверніться до сервісного центру.
КОД ПОМИЛКИ: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>Помилка нагрівання.
Вимкніть принтер і зверніться до сервісного центру.
КОД ПОМИЛКИ: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>Помилка нагрівання.
Вимкніть принтер і зверніться до сервісного центру.
КОД ПОМИЛКИ: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>Помилка нагрівання.
Вимкніть принтер і зверніться до сервісного центру.
КОД ПОМИЛКИ: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>Помилка картриджа 1
Вийміть картридж і встановіть його знову.
Якщо помилка не зникає, зверніться до сервісного центру.
КОД ПОМИЛКИ: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>Помилка картриджа 2
Вийміть картридж і встановіть його знову.
Якщо помилка не зникає, зверніться до сервісного центру.
КОД ПОМИЛКИ: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>Помилка картриджа 1
Вийміть картридж і встановіть його знову.
Якщо помилка не зникає, зверніться до сервісного центру.
КОД ПОМИЛКИ: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>Помилка картриджа 2
Вийміть картридж і встановіть його знову.
Якщо помилка не зникає, зверніться до сервісного центру.
КОД ПОМИЛКИ: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Картридж 1 не знайдено. Встановіть картридж.
КОД ПОМИЛКИ: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Картридж 2 не знайдено. Встановіть картридж.
КОД ПОМИЛКИ: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>У картриджі 1 не залишилося філаменту. Замініть картридж 1 перед друком.
КОД ПОМИЛКИ: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>У картриджі 2 не залишилося філаменту. Замініть картридж 2 перед друком.
КОД ПОМИЛКИ: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>Помилка двигуна принтера (вісь X)
Якщо помилка не зникає, зверніться до сервісного центру.
КОД ПОМИЛКИ: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>Помилка двигуна принтера (вісь Y)
Якщо помилка не зникає, зверніться до сервісного центру.
КОД ПОМИЛКИ: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>Помилка двигуна принтера (вісь Z)
Якщо помилка не зникає, зверніться до сервісного центру.
КОД ПОМИЛКИ: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>Помилка пам’яті. Зверніться до сервісного центру.
КОД ПОМИЛКИ: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>Верхню кришку принтера відчинено. Зачиніть її.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>Передні дверцята принтера відчинено. Зачиніть їх.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>Не вдається прочитати або записати флеш-пам’ять.
КОД ПОМИЛКИ: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>Не вдається прочитати або записати пам’ять екструдера.
КОД ПОМИЛКИ: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>Несумісний модуль екструдера
Вимкніть принтер, встановіть сумісний модуль екструдера й знову ввімкніть принтер.
Якщо помилка не зникає, зверніться до сервісного центру.
Код помилки: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>Помилка принтера.
КОД ПОМИЛКИ: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>Помилка оновлення мікропрограми.
Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>Філамент застряг! Перевірте екструдер 1 і очистіть сопло.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>Філамент застряг! Перевірте екструдер 2 і очистіть сопло.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>Помилка накопичувача.
Вимкніть принтер і зверніться до сервісного центру.
КОД ПОМИЛКИ: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>Картридж 1 встановлено неправильно.
Перевстановіть картридж 1 на принтері («Unload Filament», потім «Load Filament»).
Якщо помилка не зникає, зверніться до сервісного центру.</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>Картридж 2 встановлено неправильно.
Перевстановіть картридж 2 на принтері («Unload Filament», потім «Load Filament»).
Якщо помилка не зникає, зверніться до сервісного центру.</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>Файл можна надрукувати на:</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>Помилка пам’яті, скасуйте завдання й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>SD-картку не знайдено; завдання друку скасовано.
Вставте SD-картку з комплекту принтера й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>Картридж 1 закінчується, за можливості замініть його новим.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>Картридж 2 закінчується, за можливості замініть його новим.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>Картридж 1 недійсний або пошкоджений. Замініть картридж 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>Картридж 2 недійсний або пошкоджений. Замініть картридж 2.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>У картриджі 1 мало філаменту.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>У картриджі 2 мало філаменту.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>У картриджі 1 не залишилося філаменту. Негайно замініть картридж 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>У картриджі 2 не залишилося філаменту. Негайно замініть картридж 2.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>Виявлено помилку WiFi Box. Перезапустіть VOZazaro і WiFi Box, перш ніж продовжити.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>Перевищено час нагрівання вентилятора.
КОД ПОМИЛКИ: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>Ненормальна температура нагрівання вентилятора.
КОД ПОМИЛКИ: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>Оновлення мікропрограми принтера.
Не вимикайте принтер!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>ДИВ. ПОСІБНИК КОРИСТУВАЧА &amp; www.vozazaro.example, проблема 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>Триває сканування, спробуйте ще раз після завершення поточного завдання.</translation>
    </message>
</context>
</TS>
