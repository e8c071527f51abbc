<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Impostazioni privacy</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>Consenti l'invio di statistiche di utilizzo e della stampante a DEZadiderar per migliorare i nostri prodotti e servizi.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Slicing</translation>
    </message>
    <message>
        <source>Auto Position</source>
        <translation>Posizionamento automatico</translation>
    </message>
    <message>
        <source>Import object (s) with auto position</source>
        <translation>Importa oggetto/i con posizionamento automatico</translation>
    </message>
    <message>
        <source>The setting can only be changed when the workspace is empty.</source>
        <translation>L'impostazione può essere modificata solo con l'area di lavoro vuota.</translation>
    </message>
    <message>
        <source>Auto Land</source>
        <translation>Appoggio automatico</translation>
    </message>
    <message>
        <source>Auto Facet Reduction</source>
        <translation>Riduzione automatica delle faccette</translation>
    </message>
    <message>
        <source>Enable Auto Facet Reduction when the model's facet is larger than</source>
        <translation>Attiva la riduzione se le faccette del modello superano</translation>
    </message>
    <message>
        <source>facets</source>
        <translation>faccette</translation>
    </message>
    <message>
        <source>Auto Repair</source>
        <translation>Riparazione automatica</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>Attiva la riparazione automatica all'importazione.</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament Properties</source>
        <translation>Filamento dell'ugello 1</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament Properties</source>
        <translation>Filamento dell'ugello 2</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Cost per Meter</source>
        <translation>Costo al metro</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>Prezzo dell'inchiostro</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzato</translation>
    </message>
</context>
</TS>
