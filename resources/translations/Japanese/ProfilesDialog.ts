<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>プロファイル名を入力</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>このファイル名は既に使用されています。置き換えますか？</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>このプロファイルを削除しますか？</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>2つのプロファイルの基本設定が異なります。基準として使用するプロファイルを選択してください。</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
    </message>
</context>
</TS>
