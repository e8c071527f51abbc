<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>L'oggetto è troppo piccolo</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Scala automatica</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>Importa in pollici</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>L'oggetto selezionato è piccolo. Ingrandirlo?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．Dimensioni originali dell'oggetto: %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．Scala automaticamente a (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．Importa in pollici (scala a) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>Impossibile trovare il file immagine durante il caricamento del modello.

Verifica che il file immagine si trovi nella stessa cartella del file del modello 3D (.obj) e del file del materiale (.png).
Verifica che il file del materiale (.mtl) riporti il nome corretto del file immagine.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - Errore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>Impossibile aprire il file. Accedi con il tuo account DEZadiderar per aprirlo. Se non funziona, prova a scaricare di nuovo il file.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>L'area di lavoro verrà reimpostata. Salvare ora gli oggetti correnti?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>Salvando in questo formato, le informazioni sulla texture andranno perse. Ti consigliamo di salvare il modello nel formato .obj o .amf. Continuare a salvare in questo formato?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>L'area di lavoro verrà reimpostata.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>Impossibile visualizzare il file selezionato.
Il contenuto del file è incompleto o danneggiato.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>Impossibile salvare nel formato %1</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．Dimensioni originali dell'oggetto: (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．Importa in pollici (scala a) (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>L'oggetto è troppo grande. Ridimensionarlo automaticamente?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>Il profilo esiste già. Sovrascrivere o rinominare?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro non trova o non riesce a convalidare il file che stai cercando di aprire.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>Impossibile aprire il file selezionato.
Questo formato di file non è supportato.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>Impossibile aprire il file selezionato.
Il file non può essere letto. Verificare che esista e di avere il permesso di leggerlo.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>Impossibile aprire il file selezionato.
Il file usa parti del suo formato che non sono supportate.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>Impossibile trovare il file dei materiali (.mtl) durante il caricamento di questo modello.

Il modello viene caricato senza i suoi colori. Verificare che il file dei materiali indicato nel file del modello (.obj) si trovi nella stessa cartella del modello.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>Impossibile aprire il file selezionato.
Il pacchetto 3MF non ha la parte del modello: manca la parte che contiene il modello 3D.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>Impossibile aprire il file selezionato.
Questo file non è un file G-code.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>Impossibile aprire %1.
Non esiste alcun file con questo nome.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>Impossibile aprire il file selezionato.
Si possono aprire solo scene VRML97 (VRML V2.0). Questo file è VRML 1.0 o Inventor, oppure usa nodi che VRML97 non prevede.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>Impossibile aprire il file selezionato.
La scena è troppo grande: produce più di 5.000.000 di triangoli, oppure i suoi file superano 512 MB.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>Impossibile aprire il file selezionato.
La lettura della scena ha richiesto più di 3 minuti ed è stata interrotta.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>Impossibile trovare un file immagine di questa scena durante il caricamento.

La scena viene caricata senza quell&apos;immagine. Verificare che ogni file immagine indicato nella scena VRML (.wrl) si trovi dove la scena lo indica, rispetto alla cartella della scena.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>Impossibile aprire il file selezionato.
I file della scena si includono l&apos;un l&apos;altro per più di 8 livelli, oppure un file include se stesso.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>Impossibile aprire %1.
È un dispositivo, una pipe o un socket, non un file.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>Impossibile aprire il file selezionato.
La scena include %1, che è un dispositivo, una pipe o un socket, non un file.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>Impossibile aprire il file selezionato.
Un file incluso dalla scena è un dispositivo, una pipe o un socket, non un file.</translation>
    </message>
</context>
</TS>
