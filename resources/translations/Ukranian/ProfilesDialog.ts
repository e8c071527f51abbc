<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>Назвіть профіль</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>Це ім'я файлу вже використовується. Замінити його?</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>ЗБЕРЕГТИ ПРОФІЛЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>СКАСУВАТИ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>Видалити цей профіль?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ВИДАЛИТИ</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>Основні налаштування цих двох профілів відрізняються. Виберіть профіль, який буде використано як зразок.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Ukranian</translation>
    </message>
</context>
</TS>
