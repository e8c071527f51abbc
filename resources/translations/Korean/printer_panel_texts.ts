<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PrintQueue</name>
    <message>
        <source>Print Queue</source>
        <translation>인쇄 대기열</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>다음 작업</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기 (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>필라멘트 사용량</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>인쇄 시간</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>여유</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>비우기</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB 여유</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>이미지 파일 (*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>호환되지 않음</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기 (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>인쇄 시간</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>맨 위로</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>Verification</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>인증</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>익스트루더가 가열 중입니다. 노즐을 만지지 마세요.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>펜치로 청소용 와이어를 잡고 노즐 구멍에 조심스럽게 통과시키세요.
안전을 위해 5분 후 노즐 냉각이 시작됩니다.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>남은 시간:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>프린터가 요청을 확인하지 않았습니다. 프린터를 확인한 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>노즐 직경</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>총 인쇄 시간</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>노즐 유형</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>레이저 조각기</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>익스트루더</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>익스트루더 1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>익스트루더 2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>인쇄 재료</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>남은 재료</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>인쇄 품질을 높이는 방법 알아보기</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>온라인에서 더 많은 3D 모델 찾기</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>온라인 갤러리</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>인쇄 팁</translation>
    </message>
    <message>
        <source>What&apos;s next?</source>
        <translation>다음 단계는?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>출력물을 꺼낸 후 프린터의 해당 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>The support site&apos;s address is not set.</source>
        <translation>지원 사이트 주소가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The gallery&apos;s address is not set.</source>
        <translation>갤러리 주소가 설정되지 않았습니다.</translation>
    </message>
</context>
</TS>
