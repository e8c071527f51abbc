<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>為設定檔命名</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>此檔案名稱已被使用。是否要取代它？</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>儲存設定檔</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>是否要刪除此設定檔？</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>此動作無法復原。</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>這兩個設定檔的基本設定不同。請選擇一個設定檔作為參考。</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
</context>
</TS>
