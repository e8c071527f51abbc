<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>Das Objekt ist zu klein</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Auto-Skalierung</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>In Zoll importieren</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>Das gewählte Objekt ist klein. Möchten Sie es vergrößern?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．Originalgröße des Objekts: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．Automatisch skalieren auf (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．In Zoll importieren (skaliert auf) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>Beim Laden dieses Modells wurde die Bilddatei nicht gefunden.

Prüfen Sie, ob die Bilddatei im selben Ordner liegt wie die 3D-Modelldatei (.obj) und die Materialdatei (.png).
Prüfen Sie, ob die Materialdatei (.mtl) den richtigen Bilddateinamen enthält.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>Die Datei kann nicht geöffnet werden. Melden Sie sich mit Ihrem DEZadiderar-Konto an, um sie zu öffnen. Falls das nicht hilft, laden Sie die Datei erneut herunter.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>Der Arbeitsbereich wird zurückgesetzt. Möchten Sie die aktuellen Objekte jetzt speichern?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>Beim Speichern in diesem Dateiformat gehen die Texturinformationen verloren. Wir empfehlen, das Modell im Format .obj oder .amf zu speichern. Möchten Sie trotzdem in diesem Format speichern?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>Der Arbeitsbereich wird zurückgesetzt.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>Die gewählte Datei kann nicht dargestellt werden.
Ihr Inhalt fehlt teilweise oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>Speichern im Dateiformat %1 nicht möglich</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．Originalgröße des Objekts: (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．In Zoll importieren (skaliert auf) (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>Das Objekt ist zu groß. Möchten Sie seine Größe automatisch anpassen?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>Das Profil existiert bereits. Überschreiben oder umbenennen?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro kann die Datei, die Sie öffnen möchten, nicht finden oder nicht prüfen.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Dieses Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Die Datei kann nicht gelesen werden. Prüfen Sie, ob sie vorhanden ist und ob Sie sie lesen dürfen.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Die Datei verwendet Teile ihres Formats, die nicht unterstützt werden.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>Die Materialdatei (.mtl) dieses Modells wurde nicht gefunden.

Das Modell wird ohne seine Farben geladen. Prüfen Sie, ob die in der Modelldatei (.obj) genannte Materialdatei im selben Ordner wie die Modelldatei liegt.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Dem 3MF-Paket fehlt der Modellteil: Der Teil, der das 3D-Modell enthält, ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Diese Datei ist keine G-Code-Datei.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>%1 kann nicht geöffnet werden.
Es gibt keine Datei mit diesem Namen.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Nur VRML97-Szenen (VRML V2.0) können geöffnet werden. Diese Datei ist VRML 1.0 oder Inventor oder verwendet Knoten, die es in VRML97 nicht gibt.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Die Szene ist zu groß: Sie ergibt mehr als 5.000.000 Dreiecke, oder ihre Dateien umfassen mehr als 512 MB.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Das Lesen der Szene dauerte länger als 3 Minuten und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>Beim Laden dieser Szene wurde eine Bilddatei nicht gefunden.

Die Szene wird ohne dieses Bild geladen. Bitte prüfen Sie, ob jede in der VRML-Szene (.wrl) genannte Bilddatei dort liegt, wo die Szene sie angibt, bezogen auf den Ordner der Szene.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Die Dateien der Szene binden einander mehr als 8 Ebenen tief ein, oder eine Datei bindet sich selbst ein.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>%1 kann nicht geöffnet werden.
Dies ist ein Gerät, eine Pipe oder ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Die Szene bindet %1 ein; das ist ein Gerät, eine Pipe oder ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>Die gewählte Datei kann nicht geöffnet werden.
Eine Datei, die die Szene einbindet, ist ein Gerät, eine Pipe oder ein Socket, keine Datei.</translation>
    </message>
</context>
</TS>
