<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>HistoryParameter</name>
    <message>
        <source>current_language</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>내부 채움 밀도</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>내부 채움 종류</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>레이어 높이</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>첫 레이어 높이</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>출력 속도</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Retract Length</source>
        <translation>리트랙트 길이</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>리트랙트 속도</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>디테일 임계값</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>브리지 감지</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--브리지 압출 비율</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>챔버</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>--Support Type</source>
        <translation>--서포트 종류</translation>
    </message>
    <message>
        <source>-- Density of Supports</source>
        <translation>-- 서포트 밀도</translation>
    </message>
    <message>
        <source>-- SupportsExtruder</source>
        <translation>-- 서포트 압출기</translation>
    </message>
    <message>
        <source>-- Overhang threshold</source>
        <translation>-- 오버행 임계값</translation>
    </message>
    <message>
        <source>-- Supports Gap</source>
        <translation>-- 서포트 간격</translation>
    </message>
    <message>
        <source>-- Extend Supports</source>
        <translation>-- 서포트 확장</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>래프트</translation>
    </message>
    <message>
        <source>-- RaftType</source>
        <translation>-- 래프트 종류</translation>
    </message>
    <message>
        <source>-- RaftGap</source>
        <translation>-- 래프트 간격</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>브림</translation>
    </message>
    <message>
        <source>--Brim Width</source>
        <translation>--브림 너비</translation>
    </message>
    <message>
        <source>Shell Thickness Normal</source>
        <translation>셸 두께 일반</translation>
    </message>
    <message>
        <source>Shell Thickness Top Surface</source>
        <translation>셸 두께 윗면</translation>
    </message>
    <message>
        <source>Shell Thickness Bottom Surface</source>
        <translation>셸 두께 아랫면</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>압출하지 않을 때 출력된 부분을 가로지르지 않기</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>대기 온도 제어</translation>
    </message>
    <message>
        <source>Inner Shells (Insets)</source>
        <translation>내부 셸 (인셋)</translation>
    </message>
    <message>
        <source>Shells Normal</source>
        <translation>셸 일반 속도</translation>
    </message>
    <message>
        <source>Shells Surface</source>
        <translation>셸 표면 속도</translation>
    </message>
    <message>
        <source>Small Radius (radius &lt; 6.5mm)</source>
        <translation>셸 작은 반경 속도 (반경 &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>내부 채움 일반 속도</translation>
    </message>
    <message>
        <source>Top Surface</source>
        <translation>인필 윗면 속도</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>솔리드 채움 속도</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>브리지 출력 속도</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>비출력 이동 속도</translation>
    </message>
    <message>
        <source>Bottom Layer Speed</source>
        <translation>바닥 레이어 속도</translation>
    </message>
    <message>
        <source>Auto Speed Adjustment for small parts</source>
        <translation>작은 부품 속도 자동 조정</translation>
    </message>
    <message>
        <source>-- Supports Extrusion Ratio</source>
        <translation>-- 서포트 압출 비율</translation>
    </message>
    <message>
        <source>-- Supports Angle</source>
        <translation>-- 서포트 각도</translation>
    </message>
    <message>
        <source>-- Raft Density</source>
        <translation>-- 래프트 밀도</translation>
    </message>
    <message>
        <source>-- Raft Extrusion Ratio</source>
        <translation>-- 래프트 압출 비율</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>작동 임계값(최소 이동 거리)</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>리트랙션 시 노즐 들어 올리기</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>이동 후 추가 필라멘트 &lt; 리트랙션</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>각 레이어 시작 시 리트랙트</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>현재 외곽선 안에서 리트랙션 끄기</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>셸 압출 비율</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>셸 틈 채움 압출 비율</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>내부 채움 압출 비율</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>표면 다림질 사용</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--다림질 선 너비</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--다림질 속도</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>보강 사용</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>보강 종류</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>노즐 1의 일반 레이어 수</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>노즐 2의 보강 레이어 수</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>솔기 모서리 설정</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <source>Estimated time</source>
        <translation>예상 시간</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>프린터 종류</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>노즐 직경</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>베드 온도</translation>
    </message>
    <message>
        <source>Bed Temperature of Initial Layer</source>
        <translation>첫 레이어 베드 온도</translation>
    </message>
    <message>
        <source>Change Bed Temperature From</source>
        <translation>베드 온도 변경 시작</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>노즐 온도</translation>
    </message>
    <message>
        <source>First Layer Nozzle Temperatrue</source>
        <translation>첫 레이어 노즐 온도</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>45°</source>
        <translation>45°</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Extruder 1</source>
        <translation>익스트루더 1</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>출력 기록</translation>
    </message>
    <message>
        <source>Slice Setting</source>
        <translation>슬라이스 설정</translation>
    </message>
    <message>
        <source>APPLY TO NEXT PRINT</source>
        <translation>다음 출력에 적용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Model Review</source>
        <translation>모델 미리보기</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>평가</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>리트랙션</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>압출 비율</translation>
    </message>
    <message>
        <source>Surface Ironing</source>
        <translation>표면 다림질</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>보강</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>APPLYING</source>
        <translation>적용 중</translation>
    </message>
    <message>
        <source>APPLIED</source>
        <translation>적용됨</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Nozzle1: </source>
        <translation>노즐1: </translation>
    </message>
    <message>
        <source>Nozzle2: </source>
        <translation>노즐2: </translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>SHELLS_THIN</source>
        <translation>얇게</translation>
    </message>
    <message>
        <source>SHELLS_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>SHELLS_THICK</source>
        <translation>두껍게</translation>
    </message>
    <message>
        <source>FILL_DENSITY_HOLLOW</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SMALL</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>FILL_DENSITY_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>FILL_DENSITY_LARGE</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>FILL_DENSITY_SOLID</source>
        <translation>솔리드</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>B_YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>B_NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>L_RECTILINEAR</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>L_HONEYCOMB</source>
        <translation>벌집</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>자이로이드</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>동심원</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>셀 구조</translation>
    </message>
    <message>
        <source>Light weight</source>
        <translation>경량</translation>
    </message>
    <message>
        <source>L_EXTRUDER</source>
        <translation>익스트루더</translation>
    </message>
    <message>
        <source>Follow Contour</source>
        <translation>윤곽 따라</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>스마트 숨기기</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>무작위</translation>
    </message>
</context>
</TS>
