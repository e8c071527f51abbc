<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PreviewModeToolTips</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color Texture:
Displays the object using its color texture information.</source>
        <translation>Texture a colori:
Mostra l'oggetto con le informazioni della sua texture a colori.</translation>
    </message>
    <message>
        <source>Geometric:
Displays the object using its geometric pattern information.</source>
        <translation>Geometria:
Mostra l'oggetto in base alla sua forma geometrica.</translation>
    </message>
    <message>
        <source>X-Ray:
Displays the object in detail using the see-through effect.</source>
        <translation>Raggi X:
Mostra l'oggetto in dettaglio con effetto trasparenza.</translation>
    </message>
    <message>
        <source>Click &quot;PREPARE&quot; to display the preview results of the object after slicing.</source>
        <translation>Fai clic su «PREPARA» per vedere l'anteprima dell'oggetto dopo lo slicing.</translation>
    </message>
    <message>
        <source>Preview:
Displays the object after it is sliced.</source>
        <translation>Anteprima:
Mostra l'oggetto dopo lo slicing.</translation>
    </message>
</context>
</TS>
