<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FeedBack</name>
    <message>
        <source>current_language</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Object is too small</source>
        <translation>L'objet est trop petit</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Mise à l'échelle auto</translation>
    </message>
    <message>
        <source>Import in inches</source>
        <translation>Importer en pouces</translation>
    </message>
    <message>
        <source>Selected object is small. Do you want to scale it up?</source>
        <translation>L'objet sélectionné est petit. Voulez-vous l'agrandir ?</translation>
    </message>
    <message>
        <source>．Original size of the object is %1 X %2 X %3</source>
        <translation>．Taille d'origine de l'objet : %1 X %2 X %3</translation>
    </message>
    <message>
        <source>．Auto scale it to %1X %2 X %3</source>
        <translation>．Mettre automatiquement à l'échelle (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (scale it to) %1X %2 X %3</source>
        <translation>．Importer en pouces (mise à l'échelle) %1 X %2 X %3</translation>
    </message>
    <message>
        <source>Unable to find the image file when loading this model.

Please check that the image file is in the same folder as the 3D model file(.obj) and material file(.png)
Please check that material file (.mtl) has the correct image file name.</source>
        <translation>Fichier image introuvable lors du chargement de ce modèle.

Vérifiez que le fichier image se trouve dans le même dossier que le fichier du modèle 3D (.obj) et le fichier de matière (.png).
Vérifiez que le fichier de matière (.mtl) contient le bon nom de fichier image.</translation>
    </message>
    <message>
        <source>VOZazaro - Error</source>
        <translation>VOZazaro - Erreur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Unable to open the file. Log in with your DEZadiderar account to open the file. If this doesn&#x27;t work, try downloading the file again.</source>
        <translation>Impossible d&#x27;ouvrir le fichier. Connectez-vous avec votre compte DEZadiderar pour l&#x27;ouvrir. Si cela ne fonctionne pas, téléchargez à nouveau le fichier.</translation>
    </message>
    <message>
        <source>Do you want to save file before creating new project? If you don&#x27;t save, changes will be permanently lost.</source>
        <translation>L'espace de travail va être réinitialisé. Voulez-vous enregistrer les objets actuels maintenant ?</translation>
    </message>
    <message>
        <source>When loading this file format, the texture mapping information was lost, continue?</source>
        <translation>En enregistrant dans ce format, les informations de texture seront perdues. Nous vous recommandons d'enregistrer le modèle au format .obj ou .amf. Voulez-vous continuer à enregistrer dans ce format ?</translation>
    </message>
    <message>
        <source>Workspace will be reset.</source>
        <translation>L'espace de travail va être réinitialisé.</translation>
    </message>
    <message>
        <source>Cannot render the selected file/nThe file has missing or damaged file contents.</source>
        <translation>Impossible d'afficher le fichier sélectionné.
Son contenu est incomplet ou endommagé.</translation>
    </message>
    <message>
        <source>Cannot save with this file format %1</source>
        <translation>Impossible d'enregistrer au format %1</translation>
    </message>
    <message>
        <source>．Original size of the object is (%1) X (%2) X (%3)</source>
        <translation>．Taille d'origine de l'objet : (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>．Import in inches (Scale it to) (%1 X %2 X %3</source>
        <translation>．Importer en pouces (mise à l'échelle) (%1) X (%2) X (%3) mm³</translation>
    </message>
    <message>
        <source>Object is too large. Do you want to auto resize object?</source>
        <translation>L'objet est trop grand. Voulez-vous le redimensionner automatiquement ?</translation>
    </message>
    <message>
        <source>Profile already existing, Overwrite or Rename?</source>
        <translation>Ce profil existe déjà. L'écraser ou le renommer ?</translation>
    </message>
    <message>
        <source>VOZazaro can&#x27;t find or validate the file you are trying to open</source>
        <translation>VOZazaro ne trouve pas ou ne peut pas valider le fichier que vous essayez d&#x27;ouvrir.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file format is not supported.</source>
        <translation>Impossible d&#x27;ouvrir le fichier sélectionné.
Ce format de fichier n&#x27;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file cannot be read. Check that it exists and that you are allowed to read it.</source>
        <translation>Impossible d&#x27;ouvrir le fichier sélectionné.
Le fichier ne peut pas être lu. Vérifiez qu&#x27;il existe et que vous avez le droit de le lire.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe file uses parts of its format that are not supported.</source>
        <translation>Impossible d&#x27;ouvrir le fichier sélectionné.
Le fichier utilise des parties de son format qui ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>Unable to find the material file (.mtl) when loading this model./n/nThe model is loaded without its colours. Please check that the material file named in the model file (.obj) is in the same folder as the model file.</source>
        <translation>Impossible de trouver le fichier de matériaux (.mtl) lors du chargement de ce modèle.

Le modèle est chargé sans ses couleurs. Vérifiez que le fichier de matériaux indiqué dans le fichier du modèle (.obj) se trouve dans le même dossier que celui-ci.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe 3MF package has no model part: the part that holds the 3D model is missing.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.
Le paquet 3MF n&apos;a pas de partie modèle : la partie qui contient le modèle 3D est manquante.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThis file is not a G-code file.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.
Ce fichier n&apos;est pas un fichier G-code.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThere is no file of this name.</source>
        <translation>Impossible d&apos;ouvrir %1.
Aucun fichier ne porte ce nom.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nOnly VRML97 (VRML V2.0) scenes can be opened. This file is VRML 1.0, Inventor, or uses nodes VRML97 does not have.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.
Seules les scènes VRML97 (VRML V2.0) peuvent être ouvertes. Ce fichier est au format VRML 1.0 ou Inventor, ou utilise des nœuds que VRML97 ne connaît pas.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene is too large: it makes more than 5,000,000 triangles, or its files hold more than 512 MB.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.
La scène est trop grande : elle produit plus de 5 000 000 de triangles, ou ses fichiers dépassent 512 Mo.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nReading the scene took longer than 3 minutes and was stopped.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.
La lecture de la scène a duré plus de 3 minutes et a été arrêtée.</translation>
    </message>
    <message>
        <source>Unable to find an image file of this scene when loading it./n/nThe scene is loaded without that image. Please check that every image file named in the VRML scene (.wrl) is where the scene says, relative to the scene&apos;s own folder.</source>
        <translation>Impossible de trouver un fichier image de cette scène lors de son chargement.

La scène est chargée sans cette image. Vérifiez que chaque fichier image nommé dans la scène VRML (.wrl) se trouve là où la scène l&apos;indique, par rapport au dossier de la scène.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene&apos;s files inline one another more than 8 levels deep, or a file inlines itself.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.
Les fichiers de la scène s&apos;incluent les uns les autres sur plus de 8 niveaux, ou un fichier s&apos;inclut lui-même.</translation>
    </message>
    <message>
        <source>Cannot open %1/nThis is a device, a pipe or a socket, not a file.</source>
        <translation>Impossible d&apos;ouvrir %1.
C&apos;est un périphérique, un tube ou un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nThe scene inlines %1, which is a device, a pipe or a socket, not a file.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.
La scène inclut %1, qui est un périphérique, un tube ou un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot open the selected file/nA file the scene inlines is a device, a pipe or a socket, not a file.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.
Un fichier inclus par la scène est un périphérique, un tube ou un socket, pas un fichier.</translation>
    </message>
</context>
</TS>
