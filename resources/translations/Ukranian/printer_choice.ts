<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>PrinterList</name>
    <message>
        <source>My Printers</source>
        <translation>Мої принтери</translation>
    </message>
    <message>
        <source>Manage Printers...  </source>
        <translation>Керування принтерами...  </translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Додати пристрій (режим AP)</translation>
    </message>
</context>
<context>
    <name>ManagePrinters</name>
    <message>
        <source>APPLY</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>Керування принтерами</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Мої принтери</translation>
    </message>
    <message>
        <source>Select your DEZadiderar Series print your want to slice in list.</source>
        <translation>Виберіть у списку принтер DEZadiderar Series, для якого потрібна нарізка.</translation>
    </message>
    <message>
        <source>Desktop 3D Printers</source>
        <translation>Настільні 3D-принтери</translation>
    </message>
    <message>
        <source>Color Series</source>
        <translation>Серія Color</translation>
    </message>
    <message>
        <source>Pro Series</source>
        <translation>Серія Pro</translation>
    </message>
    <message>
        <source>mini Series</source>
        <translation>Серія mini</translation>
    </message>
    <message>
        <source>nano Series</source>
        <translation>Серія nano</translation>
    </message>
    <message>
        <source>Jr. Series</source>
        <translation>Серія Jr.</translation>
    </message>
</context>
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>(Offline)</source>
        <translation>(Не в мережі)</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>No printer connected</source>
        <translation>Принтер не під’єднано</translation>
    </message>
    <message>
        <source>Add Device (AP mode)</source>
        <translation>Додати пристрій (режим AP)</translation>
    </message>
</context>
</TS>
