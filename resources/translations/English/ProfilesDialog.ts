<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>Name your profile</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>This file name is already in use. Would you like to replace it?</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>SAVE PROFILE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>Do you want to delete this profile?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>It cannot be undone.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>These two profiles' basic settings are different. Please choose a profile to use as a reference.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
</context>
</TS>
