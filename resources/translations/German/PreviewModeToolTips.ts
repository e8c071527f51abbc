<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PreviewModeToolTips</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color Texture:
Displays the object using its color texture information.</source>
        <translation>Farbtextur:
Zeigt das Objekt mit seinen Farbtextur-Informationen.</translation>
    </message>
    <message>
        <source>Geometric:
Displays the object using its geometric pattern information.</source>
        <translation>Geometrie:
Zeigt das Objekt anhand seiner geometrischen Form.</translation>
    </message>
    <message>
        <source>X-Ray:
Displays the object in detail using the see-through effect.</source>
        <translation>Röntgen:
Zeigt das Objekt durchsichtig mit allen Details.</translation>
    </message>
    <message>
        <source>Click &quot;PREPARE&quot; to display the preview results of the object after slicing.</source>
        <translation>Klicken Sie auf „VORBEREITEN“, um die Vorschau des Objekts nach dem Slicen anzuzeigen.</translation>
    </message>
    <message>
        <source>Preview:
Displays the object after it is sliced.</source>
        <translation>Vorschau:
Zeigt das Objekt nach dem Slicen.</translation>
    </message>
</context>
</TS>
