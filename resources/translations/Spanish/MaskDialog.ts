<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MaskDialog</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Apply modified setting</source>
        <translation>Aplicar ajuste modificado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Buy Now</source>
        <translation>Comprar ahora</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Don&#x27;t show me today</source>
        <translation>No mostrar más hoy</translation>
    </message>
    <message>
        <source>Problem found with the model.
Do you want VOZuveza to auto repair the object?</source>
        <translation>Se ha encontrado un problema en el modelo.
¿Desea que VOZazaro repare el objeto automáticamente?</translation>
    </message>
    <message>
        <source>Slicing failed.
Check your model file type and try again.</source>
        <translation>Error al laminar.
Compruebe el tipo de archivo del modelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).
It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?

Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Limpie los cabezales de impresión.
Se recomienda limpiar las boquillas de la impresora cada 25 horas de impresión. ¿Desea hacerlo ahora?

Nota: el mantenimiento regular de las boquillas es esencial para prolongar la vida útil de los cabezales y garantizar la calidad de impresión.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.

When you print again, don&#x27;t forget to calibrate the machine after reinserting the ink cartridge.
</source>
        <translation>Si no va a imprimir durante 24 horas o más, le recomendamos retirar el cartucho de tinta de la impresora y volver a taparlo. Así la tinta no se secará y durará más.

Cuando vuelva a imprimir, no olvide calibrar la máquina después de volver a colocar el cartucho de tinta.
</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (§) ink cartridges.</source>
        <translation>Tinta insuficiente, sustituya los cartuchos (§).</translation>
    </message>
    <message>
        <source>Problem found with the model.
We detected a hole in your model&#x27;s mesh. This may affect your print quality.</source>
        <translation>Se ha encontrado un problema en el modelo.
La malla del modelo tiene un agujero. Esto puede afectar a la calidad de impresión.</translation>
    </message>
    <message>
        <source>The materials loaded in both extruders don&#x27;t combine well together. Are you sure you want to use these material settings?
</source>
        <translation>Los materiales cargados en ambos extrusores no combinan bien. ¿Seguro que desea usar estos ajustes de material?</translation>
    </message>
    <message>
        <source>Layer height is too small, and thus some problems may occur when slicing. Continue?</source>
        <translation>La altura de capa es demasiado pequeña y pueden surgir problemas al laminar. ¿Continuar?</translation>
    </message>
    <message>
        <source>Please clean the printer head(s).</source>
        <translation>Limpie los cabezales de impresión.</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 25-hour of printing. Do you want to do it now?</source>
        <translation>Se recomienda limpiar las boquillas de la impresora cada 25 horas de impresión. ¿Desea hacerlo ahora?</translation>
    </message>
    <message>
        <source>It is advised to clean the printer nozzle(s) after every 15-hour of printing. Do you want to do it now?</source>
        <translation>Se recomienda limpiar las boquillas de la impresora cada 15 horas de impresión. ¿Desea hacerlo ahora?</translation>
    </message>
    <message>
        <source>Note: Regular maintenance on nozzle(s) is essential to maximum the service life of the printheads and to ensure printing quality.</source>
        <translation>Nota: el mantenimiento regular de las boquillas es esencial para prolongar la vida útil de los cabezales y garantizar la calidad de impresión.</translation>
    </message>
    <message>
        <source>If you don&#x27;t plan on printing for 24 hours or more, we recommend that you remove the ink cartridge from the printer and replace its cap. This will protect the ink from drying out and prolong its lifespan.</source>
        <translation>Si no va a imprimir durante 24 horas o más, le recomendamos retirar el cartucho de tinta de la impresora y volver a taparlo. Así la tinta no se secará y durará más. </translation>
    </message>
    <message>
        <source>In order to prevent your ink cartridges from drying out when printing models without ink,  we recommend removing the ink cartridges and attaching their storage caps. This will protect the ink from drying out and prolong its lifespan when not in use.</source>
        <translation>Para evitar que los cartuchos de tinta se sequen al imprimir modelos sin tinta, retírelos y coloque sus tapas de protección. Así la tinta no se secará y durará más cuando no se use.</translation>
    </message>
    <message>
        <source>L_GCODE_UNSUPPORT_TEMPERATURE</source>
        <translation>El G-code contiene un ajuste de temperatura no admitido</translation>
    </message>
    <message>
        <source>L_GCODE_PRINT_MODI_SET</source>
        <translation>Puede imprimir con nuestro ajuste modificado</translation>
    </message>
    <message>
        <source>L_GCODE_CHANGED_TO</source>
        <translation>se cambiará a</translation>
    </message>
    <message>
        <source>L_NOZZLE</source>
        <translation>Boquilla</translation>
    </message>
    <message>
        <source>L_PRINT_BED</source>
        <translation>Cama caliente</translation>
    </message>
</context>
</TS>
