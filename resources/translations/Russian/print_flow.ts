<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>Для печати этого файла нужно другое сопло (диаметр %1 мм).</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>Не совпадает</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>В картридже 1 мало филамента.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>В картридже 2 мало филамента.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
В картридже 2 мало филамента.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>Мало чернил, замените картриджи (%1).</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>Похоже, этот файл подготовлен в старой версии программы DEZadiderar; качество печати может ухудшиться. Рекомендуем обновить программу до последней версии и заново нарезать файл.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>Чернил может не хватить для завершения печати. Если продолжить, качество цвета может ухудшиться</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>Передача объекта...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>При использовании прутка сторонних производителей качество печати может отличаться</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Похоже, для печати этого файла установлено сопло другого типа; качество печати может ухудшиться. Продолжить печать? 
Тип сопла в настройках: (%1) 
Текущий тип сопла: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Похоже, для печати этого файла установлено сопло другого типа; качество печати может ухудшиться.
Тип сопла в настройках: (%1) 
Текущий тип сопла: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>Нет подходящего материала для печати этого файла.(Установлен: %1; требуется: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>Загруженный пруток не обнаружен; загрузите пруток перед печатью.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Картридж 1 не найден. Установите картридж.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Картридж 2 не найден. Установите картридж.  
КОД ОШИБКИ:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>Ваша настройка не подходит для установленного материала.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>Продолжение печати может привести к непредсказуемому результату или повредить принтер.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>Вы недавно установили картридж %1.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>Перед печатью замените сопло и откалибруйте принтер.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>Для экономии материала рекомендуем использовать для этого файла печати обычный PLA.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>Не удалось связаться с принтером. Убедитесь, что он включён и подключён, и повторите попытку.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>Принтер перестал отвечать во время отправки файла. Убедитесь, что он включён и подключён, и повторите попытку.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>Соединение с принтером потеряно во время отправки файла. Убедитесь, что он включён и подключён, и повторите попытку.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>Соединение с принтером потеряно после отправки всего файла. Возможно, принтер получил файл и начнёт его печать: проверьте принтер, прежде чем печатать снова.</translation>
    </message>
</context>
</TS>
