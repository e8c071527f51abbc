<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SettingDialog</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>FeedBack</source>
        <translation>Privacy Settings</translation>
    </message>
    <message>
        <source>I would like to participate in the user experience
improvement program, system parameters 
will be sent to VUR printing automatically.</source>
        <translation>Allow interaction and printer statistics to be sent to DEZadiderar to help improve our products and services.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Enable Auto Repair when importing objects..</source>
        <translation>Enable Auto Repair when importing objects.</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Ink Volume </source>
        <translation>Ink Price</translation>
    </message>
</context>
</TS>
