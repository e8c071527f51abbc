<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>Geänderte Einstellung anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>Jetzt kaufen</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>Heute nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>Problem im Modell gefunden.
Soll VOZazaro das Objekt automatisch reparieren?</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>Slicen fehlgeschlagen.
Prüfen Sie den Dateityp des Modells und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Bitte reinigen Sie die Druckköpfe.
Es wird empfohlen, die Druckerdüse(n) nach jeweils 25 Druckstunden zu reinigen. Möchten Sie das jetzt tun?

Hinweis: Regelmäßige Wartung der Düse(n) ist unerlässlich, um die Lebensdauer der Druckköpfe zu maximieren und die Druckqualität zu sichern.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>Wenn Sie 24 Stunden oder länger nicht drucken, empfehlen wir, die Tintenpatrone aus dem Drucker zu nehmen und wieder zu verschließen. So trocknet die Tinte nicht ein und hält länger.

Setzen Sie vor dem nächsten Druck die Tintenpatrone wieder ein und kalibrieren Sie anschließend das Gerät.
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>Zu wenig Tinte. Bitte Tintenpatrone(n) (§) ersetzen.</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>Problem im Modell gefunden.
Das Netz Ihres Modells hat ein Loch. Das kann die Druckqualität beeinträchtigen.</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>Die in beide Extruder geladenen Materialien passen nicht gut zusammen. Möchten Sie diese Materialeinstellungen wirklich verwenden?</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>Die Schichthöhe ist sehr klein, daher kann es beim Slicen zu Problemen kommen. Fortfahren?</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>Bitte reinigen Sie die Druckköpfe.</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>Es wird empfohlen, die Druckerdüse(n) nach jeweils 25 Druckstunden zu reinigen. Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>Es wird empfohlen, die Druckerdüse(n) nach jeweils 15 Druckstunden zu reinigen. Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Hinweis: Regelmäßige Wartung der Düse(n) ist unerlässlich, um die Lebensdauer der Druckköpfe zu maximieren und die Druckqualität zu sichern.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>Wenn Sie 24 Stunden oder länger nicht drucken, empfehlen wir, die Tintenpatrone aus dem Drucker zu nehmen und wieder zu verschließen. So trocknet die Tinte nicht ein und hält länger. </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>Damit die Tintenpatronen beim Drucken von Modellen ohne Tinte nicht eintrocknen, nehmen Sie sie heraus und setzen Sie die Schutzkappen auf. So bleibt die Tinte frisch und hält länger.</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>Der G-Code enthält eine nicht unterstützte Temperatureinstellung</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>Sie können mit unserer geänderten Einstellung drucken</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>wird geändert auf</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>Düse</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>Heizbett</translation>
    </message>
</context>
</TS>
