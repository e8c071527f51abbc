<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>Горячая линия поддержки：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Сайт поддержки：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>Ошибка нагрева.
Выключите принтер и обратитесь в сервисный центр.
КОД ОШИБКИ: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>Ошибка нагрева.
Выключите принтер и обратитесь в сервисный центр.
КОД ОШИБКИ: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>Ошибка нагрева.
Выключите принтер и обратитесь в сервисный центр.
КОД ОШИБКИ: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>Ошибка нагрева.
Выключите принтер и обратитесь в сервисный центр.
КОД ОШИБКИ: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>Ошибка нагрева.
Выключите принтер и обратитесь в сервисный центр.
КОД ОШИБКИ: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>Ошибка нагрева.
Выключите принтер и обратитесь в сервисный центр.
КОД ОШИБКИ: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>Ошибка картриджа 1
Извлеките картридж и установите его снова.
Если ошибка сохраняется, обратитесь в сервисный центр.
КОД ОШИБКИ: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>Ошибка картриджа 2
Извлеките картридж и установите его снова.
Если ошибка сохраняется, обратитесь в сервисный центр.
КОД ОШИБКИ: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>Ошибка картриджа 1
Извлеките картридж и установите его снова.
Если ошибка сохраняется, обратитесь в сервисный центр.
КОД ОШИБКИ: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>Ошибка картриджа 2
Извлеките картридж и установите его снова.
Если ошибка сохраняется, обратитесь в сервисный центр.
КОД ОШИБКИ: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Картридж 1 не найден. Установите картридж.
КОД ОШИБКИ: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Картридж 2 не найден. Установите картридж.
КОД ОШИБКИ: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>В картридже 1 не осталось филамента. Замените картридж 1 перед печатью.
КОД ОШИБКИ: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>В картридже 2 не осталось филамента. Замените картридж 2 перед печатью.
КОД ОШИБКИ: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>Ошибка двигателя принтера (ось X)
Если ошибка сохраняется, обратитесь в сервисный центр.
КОД ОШИБКИ: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>Ошибка двигателя принтера (ось Y)
Если ошибка сохраняется, обратитесь в сервисный центр.
КОД ОШИБКИ: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>Ошибка двигателя принтера (ось Z)
Если ошибка сохраняется, обратитесь в сервисный центр.
КОД ОШИБКИ: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>Ошибка памяти. Обратитесь в сервисный центр.
КОД ОШИБКИ: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>Верхняя крышка принтера открыта. Закройте её.</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>Передняя дверца принтера открыта. Закройте её.</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>Не удаётся прочитать или записать флеш-память.
КОД ОШИБКИ: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>Не удаётся прочитать или записать память экструдера.
КОД ОШИБКИ: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>Несовместимый модуль экструдера
Выключите принтер, установите совместимый модуль экструдера и снова включите принтер.
Если ошибка сохраняется, обратитесь в сервисный центр.
Код ошибки: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>Ошибка принтера.
КОД ОШИБКИ: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>Ошибка обновления прошивки.
Повторите попытку позже.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>Филамент застрял! Проверьте экструдер 1 и очистите сопло.</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>Филамент застрял! Проверьте экструдер 2 и очистите сопло.</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>Ошибка накопителя.
Выключите принтер и обратитесь в сервисный центр.
КОД ОШИБКИ: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>Картридж 1 установлен неправильно.
Переустановите картридж 1 на принтере («Unload Filament», затем «Load Filament»).
Если ошибка сохраняется, обратитесь в сервисный центр.</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>Картридж 2 установлен неправильно.
Переустановите картридж 2 на принтере («Unload Filament», затем «Load Filament»).
Если ошибка сохраняется, обратитесь в сервисный центр.</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>Файл можно напечатать на:</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>Ошибка памяти, отмените задание и повторите попытку.</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>SD-карта не найдена; задание печати отменено.
Вставьте SD-карту из комплекта принтера и повторите попытку.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>Картридж 1 заканчивается, по возможности замените его новым.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>Картридж 2 заканчивается, по возможности замените его новым.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>Картридж 1 недействителен или повреждён. Замените картридж 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>Картридж 2 недействителен или повреждён. Замените картридж 2.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>В картридже 1 мало филамента.</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>В картридже 2 мало филамента.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>В картридже 1 не осталось филамента. Немедленно замените картридж 1.</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>В картридже 2 не осталось филамента. Немедленно замените картридж 2.</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>Обнаружена ошибка WiFi Box. Перезапустите VOZazaro и WiFi Box, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>Превышено время нагрева вентилятора.
КОД ОШИБКИ: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>Ненормальная температура нагрева вентилятора.
КОД ОШИБКИ: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>Обновление прошивки принтера.
Не выключайте принтер!</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>СМ. РУКОВОДСТВО ПОЛЬЗОВАТЕЛЯ &amp; www.vozazaro.example, проблема 0033</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>Идёт сканирование, повторите попытку после завершения текущего задания.</translation>
    </message>
</context>
</TS>
