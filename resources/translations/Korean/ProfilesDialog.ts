<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ProfilesDialog</name>
    <message>
        <source>Name your profile</source>
        <translation>프로필 이름 지정</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>This file name is already in use. Would you like to replace it?</source>
        <translation>이 파일 이름은 이미 사용 중입니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>SAVE PROFILE</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Do you want to delete this profile?</source>
        <translation>이 프로필을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>It cannot be undone.</source>
        <translation>이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>These two profiles' basic settings are different. Please choose a profile to use as a reference.</source>
        <translation>두 프로필의 기본 설정이 다릅니다. 기준으로 사용할 프로필을 선택하십시오.</translation>
    </message>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
</context>
</TS>
