<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>A file is being opened. Wait until it has been opened.</source>
        <translation>Un fichier est en cours d&apos;ouverture. Attendez la fin de son ouverture.</translation>
    </message>
    <message>
        <source>A print is being prepared for the printer. Wait until it has been sent.</source>
        <translation>Une impression est en cours de préparation pour l&apos;imprimante. Attendez la fin de l&apos;envoi.</translation>
    </message>
</context>
</TS>
