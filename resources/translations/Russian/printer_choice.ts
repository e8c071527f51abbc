<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>Мои принтеры</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>Управление принтерами...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Добавить устройство (режим AP)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Управление принтерами</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Мои принтеры</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>Выберите в списке принтер DEZadiderar Series, для которого нужна нарезка.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>Настольные 3D-принтеры</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Серия Color</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Серия Pro</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>Серия mini</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>Серия nano</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Серия Jr.</translation>
    </message>
</context>
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>(Offline)</source>
        <translation>(Не в сети)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Принтер не подключён</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Добавить устройство (режим AP)</translation>
    </message>
</context>
</TS>
