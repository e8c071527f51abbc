<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>Для друку цього файлу потрібне інше сопло (діаметр %1 мм).</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>Не збігається</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>У картриджі 1 мало філаменту.(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>У картриджі 2 мало філаменту.(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
У картриджі 2 мало філаменту.(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>Замало чорнила, замініть картриджі (%1).</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>Схоже, цей файл підготовлено в старій версії програми DEZadiderar; якість друку може погіршитися. Радимо оновити програму до останньої версії та заново нарізати файл.</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>Чорнила може не вистачити для завершення друку. Якщо продовжити, якість кольору може погіршитися</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>Передавання об’єкта...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>З прутком сторонніх виробників якість друку може відрізнятися</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Схоже, для друку цього файлу встановлено сопло іншого типу; якість друку може погіршитися. Продовжити друк? 
Тип сопла в налаштуваннях: (%1) 
Поточний тип сопла: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>Схоже, для друку цього файлу встановлено сопло іншого типу; якість друку може погіршитися.
Тип сопла в налаштуваннях: (%1) 
Поточний тип сопла: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>Немає відповідного матеріалу для друку цього файлу.(Встановлено: %1; потрібно: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>Завантажений пруток не виявлено; завантажте пруток перед друком.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>Картридж 1 не знайдено. Встановіть картридж.</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>Картридж 2 не знайдено. Встановіть картридж.  
КОД ПОМИЛКИ:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>Ваше налаштування не підходить для встановленого матеріалу.</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>Продовження друку може призвести до непередбачуваного результату або пошкодити принтер.</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>Ви нещодавно встановили картридж %1.</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>Перед друком замініть сопло та відкалібруйте принтер.</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>Для економії матеріалу радимо використовувати для цього файлу друку звичайний PLA.</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>Не вдалося зв'язатися з принтером. Переконайтеся, що він увімкнений і підключений, і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>Принтер перестав відповідати під час надсилання файлу. Переконайтеся, що він увімкнений і підключений, і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>З'єднання з принтером втрачено під час надсилання файлу. Переконайтеся, що він увімкнений і підключений, і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>З'єднання з принтером втрачено після надсилання всього файлу. Можливо, принтер отримав файл і почне його друкувати: перевірте принтер, перш ніж друкувати знову.</translation>
    </message>
</context>
</TS>
