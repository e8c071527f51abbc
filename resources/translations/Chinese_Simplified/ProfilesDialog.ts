<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>为配置文件命名</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>此文件名已被使用。是否要替换它？</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>保存配置文件</translation>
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
        <translation>是否要删除此配置文件？</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>这两个配置文件的基本设置不同。请选择一个配置文件作为参考。</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
</context>
</TS>
