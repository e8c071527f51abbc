<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>PRINT</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>DASHBOARD</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Clone Object</source>
        <translation>개체 복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>PRINT HISTORY</source>
        <translation>인쇄 기록</translation>
    </message>
    <message>
        <source>Shortcut Keys</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹화</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>gcode test</source>
        <translation>G-code 테스트</translation>
    </message>
    <message>
        <source>preview test</source>
        <translation>미리 보기 테스트</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>프린트 베드에 닿을 면을 선택하세요</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel the current change and exit.</source>
        <translation>현재 변경 사항을 취소하고 나갑니다.</translation>
    </message>
    <message>
        <source>APPLY &amp;&amp; LEAVE</source>
        <translation>적용 &amp;&amp; 나가기</translation>
    </message>
    <message>
        <source>Save the current change and exit.</source>
        <translation>현재 변경 사항을 저장하고 나갑니다.</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Change the model orientation for best strength of 3D printed objects.</source>
        <translation>3D 프린팅 개체의 강도가 가장 높도록 모델 방향을 바꿉니다.</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Apply the current setting and perform hollow base.</source>
        <translation>현재 설정을 적용하여 바닥을 비웁니다.</translation>
    </message>
    <message>
        <source>Reset the wall thickness setting to 0.4 mm.</source>
        <translation>벽 두께를 0.4 mm로 초기화합니다.</translation>
    </message>
    <message>
        <source>Set the object wall thickness (from 0.4 mm to not hollowing out at all).</source>
        <translation>개체의 벽 두께를 설정합니다(0.4 mm부터 속을 비우지 않음까지).</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Decompose</source>
        <translation>분해</translation>
    </message>
    <message>
        <source>Considers the characteristics and structure of a model to divide the model into several parts for more efficient printing and better structural strength.</source>
        <translation>모델의 특징과 구조를 고려해 모델을 여러 부분으로 나누어 더 효율적으로 인쇄하고 구조 강도를 높입니다.</translation>
    </message>
    <message>
        <source>by trait</source>
        <translation>특징별</translation>
    </message>
    <message>
        <source>Divides the model into multiple pieces of uniform volume and shape for more efficient printing and better structural strength.</source>
        <translation>모델을 부피와 형태가 균일한 여러 조각으로 나누어 더 효율적으로 인쇄하고 구조 강도를 높입니다.</translation>
    </message>
    <message>
        <source>evenly</source>
        <translation>균등하게</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Analysis Method</source>
        <translation>분석 방법</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the cross-section analysis method.</source>
        <translation>단면 분석 방식으로 선택한 개체의 응력 분포를 표시합니다.</translation>
    </message>
    <message>
        <source>Sectional</source>
        <translation>단면</translation>
    </message>
    <message>
        <source>Display the stress distribution of the selected object based on the finite element analysis method.</source>
        <translation>유한 요소 분석 방식으로 선택한 개체의 응력 분포를 표시합니다.</translation>
    </message>
    <message>
        <source>FEA:</source>
        <translation>FEA:</translation>
    </message>
    <message>
        <source>Downward pressure</source>
        <translation>하향 압력</translation>
    </message>
    <message>
        <source>Surface pressure</source>
        <translation>표면 압력</translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>VOZazaro AM</source>
        <translation>VOZazaro AM</translation>
    </message>
    <message>
        <source>VOZazaro ALL</source>
        <translation>VOZazaro ALL</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>Single layer</source>
        <translation>단일 레이어</translation>
    </message>
    <message>
        <source>Out of Boundary - Please resize or move the object(s) on the print bed</source>
        <translation>범위를 벗어났습니다. 프린트 베드 위 개체의 크기를 조정하거나 이동하세요</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>X축</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y축</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <translation>Z축</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>안착</translation>
    </message>
    <message>
        <source>reduce</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>1~1000</source>
        <translation>1~1000</translation>
    </message>
    <message>
        <source>   Scale</source>
        <translation>   크기 조정</translation>
    </message>
    <message>
        <source>Unit convert</source>
        <translation>단위 변환</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>균일</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Auto Rotate Model</source>
        <translation>모델 자동 회전</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the amount of support material.</source>
        <translation>서포트 재료가 최소가 되도록 모델을 회전합니다.</translation>
    </message>
    <message>
        <source>Material saving</source>
        <translation>재료 절약</translation>
    </message>
    <message>
        <source>Will rotate the model to minimalize the supports that are touching the model.</source>
        <translation>모델에 닿는 서포트가 최소가 되도록 모델을 회전합니다.</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>고품질</translation>
    </message>
    <message>
        <source>Select any surface of the model, then the program will automatically rotate the model and use this surface as the bottom.</source>
        <translation>모델의 아무 면이나 선택하면 프로그램이 모델을 자동으로 회전하여 그 면을 바닥으로 사용합니다.</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>면 안착</translation>
    </message>
    <message>
        <source>Detect weakness in the model structure.</source>
        <translation>모델 구조의 약한 부분을 감지합니다.</translation>
    </message>
    <message>
        <source>Strength Analysis</source>
        <translation>강도 분석</translation>
    </message>
    <message>
        <source>Hollow a selected model and open an escape hole at the bottom</source>
        <translation>선택한 모델의 속을 비우고 바닥에 배출 구멍을 냅니다</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>중공 바닥</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>분해</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>group</source>
        <translation>그룹화</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>Manage Printers</source>
        <translation>프린터 관리</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>최근 파일 없음</translation>
    </message>
    <message>
        <source>Display the model's weak spots with colors.</source>
        <translation>모델의 약한 부분을 색으로 표시합니다.</translation>
    </message>
    <message>
        <source>Show Weak Spots</source>
        <translation>약한 부분 표시</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>강함</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>release</source>
        <translation>해제</translation>
    </message>
    <message>
        <source>PREPARE</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>슬라이스 준비 완료</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>노즐 설정</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>프린터 선택</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>프로필2</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>인쇄 유형</translation>
    </message>
    <message>
        <source>Recommand</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Advanced.</source>
        <translation>고급.</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>컬러 잉크젯</translation>
    </message>
    <message>
        <source>Reinforcement</source>
        <translation>보강</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 파일을 인쇄하려면 다른 노즐(직경 %1 mm)이 필요합니다.&lt;/p&gt;&lt;p&gt;인쇄하기 전에 노즐을 교체하고 프린터를 보정하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>고객 서비스 전화:</translation>
    </message>
    <message>
        <source>+1-800-555-0100 (USA)</source>
        <translation>+1-800-555-0100 (USA)</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>고객 서비스 웹사이트:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href="https://support.vozazaro.example/us_en/Help"&gt;&lt;span style=" text-decoration: underline; color:#0000ff;"&gt;https://support.vozazaro.example/us_en/Help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Make sure your printbed installed.</source>
        <translation>프린트 베드가 장착되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Estimate Print Time</source>
        <translation>예상 인쇄 시간</translation>
    </message>
    <message>
        <source>Prepared to</source>
        <translation>준비 대상</translation>
    </message>
    <message>
        <source>Filament estimated usage</source>
        <translation>예상 필라멘트 사용량</translation>
    </message>
    <message>
        <source>Filament 2 estimated usage</source>
        <translation>예상 필라멘트 2 사용량</translation>
    </message>
    <message>
        <source>Ink estimated usage</source>
        <translation>예상 잉크 사용량</translation>
    </message>
    <message>
        <source>*The estimated ink amount does not factor the ink used when cleaning and wiping the inkjet head. </source>
        <translation>*예상 잉크량에는 잉크젯 헤드를 청소하고 닦는 데 쓰이는 잉크가 포함되지 않습니다. </translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>예상 비용</translation>
    </message>
    <message>
        <source>Nozzle 1 Filament</source>
        <translation>노즐 1 필라멘트</translation>
    </message>
    <message>
        <source>Nozzle 2 Filament</source>
        <translation>노즐 2 필라멘트</translation>
    </message>
    <message>
        <source>Ink Cost</source>
        <translation>잉크 비용</translation>
    </message>
    <message>
        <source>If your room temperature drops below 25°C/77°F, we strongly recommend applying glue stick on top of print-bed tape.</source>
        <translation>실내 온도가 25°C/77°F 아래로 내려가면 프린트 베드 테이프 위에 딱풀을 바르는 것을 적극 권장합니다.</translation>
    </message>
    <message>
        <source>Auto-Leveling is On - Beware: Print time is longer than estimated print time.</source>
        <translation>자동 레벨링 켜짐 - 주의: 인쇄 시간이 예상보다 길어집니다.</translation>
    </message>
    <message>
        <source>OBJECT INFORMATION</source>
        <translation>개체 정보</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>연결 대상</translation>
    </message>
    <message>
        <source>Filament current usage</source>
        <translation>현재 필라멘트 사용량</translation>
    </message>
    <message>
        <source>Filament 2 current usage</source>
        <translation>현재 필라멘트 2 사용량</translation>
    </message>
    <message>
        <source>Ink current usage</source>
        <translation>현재 잉크 사용량</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Model Preview</source>
        <translation>모델 미리 보기</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>파일 버전</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>치수</translation>
    </message>
    <message>
        <source>Printer Type</source>
        <translation>프린터 유형</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <translation>경량</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>내부 채움 밀도</translation>
    </message>
    <message>
        <source>Infill Type</source>
        <translation>내부 채움 유형</translation>
    </message>
    <message>
        <source>Honey Comb</source>
        <translation>벌집</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>셸</translation>
    </message>
    <message>
        <source>Dynamic Layer Height</source>
        <translation>동적 레이어 높이</translation>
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
        <translation>인쇄 속도</translation>
    </message>
    <message>
        <source>-- SupportType</source>
        <translation>-- 서포트 유형</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>직선</translation>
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
        <source>45°</source>
        <translation>45°</translation>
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
        <translation>-- 래프트 유형</translation>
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
        <source>Nozzle Diameter</source>
        <translation>노즐 직경</translation>
    </message>
    <message>
        <source>System Fan</source>
        <translation>시스템 팬</translation>
    </message>
    <message>
        <source>null</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Nozzle side Fan</source>
        <translation>노즐 측면 팬</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>노즐 유형</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>구리</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>챔버</translation>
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
        <source>SurFace Ironing</source>
        <translation>표면 다림질</translation>
    </message>
    <message>
        <source>-- Ironing Speed</source>
        <translation>-- 다림질 속도</translation>
    </message>
    <message>
        <source>-- Ironing Line Width</source>
        <translation>-- 다림질 선 너비</translation>
    </message>
    <message>
        <source>Detail Threshold</source>
        <translation>디테일 임계값</translation>
    </message>
    <message>
        <source>Nozzle cleaning wall</source>
        <translation>노즐 청소 벽</translation>
    </message>
    <message>
        <source>-- Horizontal Position (X axis)</source>
        <translation>-- 수평 위치(X축)</translation>
    </message>
    <message>
        <source>-- Vertical Position (Y axis)</source>
        <translation>-- 수직 위치(Y축)</translation>
    </message>
    <message>
        <source>Bridge Detection</source>
        <translation>브리지 감지</translation>
    </message>
    <message>
        <source>-- Bridge Extrusion Ratio</source>
        <translation>-- 브리지 압출 비율</translation>
    </message>
    <message>
        <source>Shell Fill Extrusion Ratio</source>
        <translation>셸 채움 압출 비율</translation>
    </message>
    <message>
        <source>Idle Temperature Control</source>
        <translation>대기 온도 제어</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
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
        <source>Nozzle First Layer Temperature</source>
        <translation>첫 레이어 노즐 온도</translation>
    </message>
    <message>
        <source>Inset distance of color inkjet</source>
        <translation>컬러 잉크젯 안쪽 거리</translation>
    </message>
    <message>
        <source>Color inkjet thickness</source>
        <translation>컬러 잉크젯 두께</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (C)</source>
        <translation>잉크량 조정 (C)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (M)</source>
        <translation>잉크량 조정 (M)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (Y)</source>
        <translation>잉크량 조정 (Y)</translation>
    </message>
    <message>
        <source>Adjust inkjet capacity (K)</source>
        <translation>잉크량 조정 (K)</translation>
    </message>
    <message>
        <source>Resize cleaning wall</source>
        <translation>청소 벽 크기 조정</translation>
    </message>
    <message>
        <source>--Clean wall size</source>
        <translation>--청소 벽 크기</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>내부 채움 겹침 비율</translation>
    </message>
    <message>
        <source>Infill Overlap</source>
        <translation>내부 채움 겹침</translation>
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
        <translation>셸 두께 바닥면</translation>
    </message>
    <message>
        <source>--Bridge Extrusion Ratio</source>
        <translation>--브리지 압출 비율</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>내부 채움 선 너비</translation>
    </message>
    <message>
        <source>Shell Line Width</source>
        <translation>셸 선 너비</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>윗면/바닥면 선 너비</translation>
    </message>
    <message>
        <source>Width ratio of initial layer line</source>
        <translation>첫 레이어 선 너비 비율</translation>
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
        <source>Shells Small Radius(radius &lt; 6.5)</source>
        <translation>셸 소반경 속도(반경 &lt; 6.5mm)</translation>
    </message>
    <message>
        <source>Infill Normal</source>
        <translation>내부 채움 일반 속도</translation>
    </message>
    <message>
        <source>Infill Top Surface</source>
        <translation>내부 채움 윗면 속도</translation>
    </message>
    <message>
        <source>Solid Infill</source>
        <translation>솔리드 채움 속도</translation>
    </message>
    <message>
        <source>Bridge Printing Speed</source>
        <translation>브리지 인쇄 속도</translation>
    </message>
    <message>
        <source>Non-printing movement Speed</source>
        <translation>비인쇄 이동 속도</translation>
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
        <source>--Enable Support Base</source>
        <translation>--서포트 바닥 사용</translation>
    </message>
    <message>
        <source>--SupportType</source>
        <translation>--서포트 유형</translation>
    </message>
    <message>
        <source>--Density of Supports</source>
        <translation>--서포트 밀도</translation>
    </message>
    <message>
        <source>--Support Speed</source>
        <translation>--서포트 속도</translation>
    </message>
    <message>
        <source>--Overhang threshold</source>
        <translation>--오버행 임계값</translation>
    </message>
    <message>
        <source>--Supports Extrusion Ratio</source>
        <translation>--서포트 압출 비율</translation>
    </message>
    <message>
        <source>--Supports Gap</source>
        <translation>--서포트 간격</translation>
    </message>
    <message>
        <source>--Supports Angle</source>
        <translation>--서포트 각도</translation>
    </message>
    <message>
        <source>--Extend Supports</source>
        <translation>--서포트 확장</translation>
    </message>
    <message>
        <source>--SupportsExtruder</source>
        <translation>--서포트 압출기</translation>
    </message>
    <message>
        <source>--Small part range for supports</source>
        <translation>--서포트 소형 부품 범위</translation>
    </message>
    <message>
        <source>--RaftType</source>
        <translation>--래프트 유형</translation>
    </message>
    <message>
        <source>--Raft Density</source>
        <translation>--래프트 밀도</translation>
    </message>
    <message>
        <source>--RaftGap</source>
        <translation>--래프트 간격</translation>
    </message>
    <message>
        <source>--Raft Extrusion Ratio</source>
        <translation>--래프트 압출 비율</translation>
    </message>
    <message>
        <source>--Extend Raft</source>
        <translation>--래프트 확장</translation>
    </message>
    <message>
        <source>--Raft Shape</source>
        <translation>--래프트 모양</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>리트랙트 후 복귀 속도</translation>
    </message>
    <message>
        <source>Activate Threshold(minimum travel length)</source>
        <translation>작동 임계값(최소 이동 거리)</translation>
    </message>
    <message>
        <source>Nozzle Lifting When Only Crossing Over Printed Object</source>
        <translation>인쇄된 개체를 넘을 때만 노즐 올리기</translation>
    </message>
    <message>
        <source>Nozzle Lifting for Retraction</source>
        <translation>리트랙트 시 노즐 올리기</translation>
    </message>
    <message>
        <source>Add Extra Filament after Travel &lt; Retraction</source>
        <translation>이동 &lt; 리트랙트 후 추가 필라멘트</translation>
    </message>
    <message>
        <source>Retract at beginning of each layer</source>
        <translation>각 레이어 시작 시 리트랙트</translation>
    </message>
    <message>
        <source>Disable retraction within current perimeter</source>
        <translation>현재 둘레 안에서는 리트랙트 안 함</translation>
    </message>
    <message>
        <source>Shell Extrusion Ratio</source>
        <translation>셸 압출 비율</translation>
    </message>
    <message>
        <source>Infill Extrusion Ratio</source>
        <translation>내부 채움 압출 비율</translation>
    </message>
    <message>
        <source>Infill Top Surface Extrusion Ratio</source>
        <translation>내부 채움 윗면 압출 비율</translation>
    </message>
    <message>
        <source>Solid Infill Extrusion Ratio</source>
        <translation>솔리드 채움 압출 비율</translation>
    </message>
    <message>
        <source>--Ironing Speed</source>
        <translation>--다림질 속도</translation>
    </message>
    <message>
        <source>--Ironing Line Width</source>
        <translation>--다림질 선 너비</translation>
    </message>
    <message>
        <source>Enable Reinforcement</source>
        <translation>보강 사용</translation>
    </message>
    <message>
        <source>Reinforcement Type</source>
        <translation>보강 유형</translation>
    </message>
    <message>
        <source>Normal Layers By Nozzle 1</source>
        <translation>노즐 1의 일반 레이어</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2</source>
        <translation>노즐 2의 보강 레이어</translation>
    </message>
    <message>
        <source>Fan Control</source>
        <translation>팬 제어</translation>
    </message>
    <message>
        <source>Cooling Fan</source>
        <translation>냉각 팬</translation>
    </message>
    <message>
        <source>Cooling Fan Speed</source>
        <translation>냉각 팬 속도</translation>
    </message>
    <message>
        <source>Height to turn on the fan</source>
        <translation>팬을 켜는 높이</translation>
    </message>
    <message>
        <source>Layer to turn on the fan</source>
        <translation>팬을 켜는 레이어</translation>
    </message>
    <message>
        <source>Avoid crossing printed parts when not extruding</source>
        <translation>압출하지 않고 이동할 때 인쇄된 부분 피하기</translation>
    </message>
    <message>
        <source>Seam Corner Preferences</source>
        <translation>이음새 위치</translation>
    </message>
    <message>
        <source>Horizontal Insets</source>
        <translation>수평 인셋</translation>
    </message>
    <message>
        <source>Hole Horizontal Insets</source>
        <translation>구멍 수평 인셋</translation>
    </message>
    <message>
        <source>Auto Adjust at Junction</source>
        <translation>접합부 자동 조정</translation>
    </message>
    <message>
        <source>Auto Calibrate Print Bed</source>
        <translation>프린트 베드 자동 보정</translation>
    </message>
    <message>
        <source>Density of internal infill, expressed range from 0% to 100%.</source>
        <translation>내부 채움 밀도(0%~100%).</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 1</source>
        <translation>노즐 1의 인쇄 온도</translation>
    </message>
    <message>
        <source>Nozzle1 Temperature</source>
        <translation>노즐 온도</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 1 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>노즐 1이 첫 레이어를 인쇄하는 온도입니다. 일부 필라멘트는 프린트 베드에 단단히 붙도록 첫 레이어를 더 높은 온도로 인쇄해야 합니다.</translation>
    </message>
    <message>
        <source>Nozzle1 First Layer Temperature</source>
        <translation>첫 레이어 노즐 온도</translation>
    </message>
    <message>
        <source>The printing temperature of nozzle 2</source>
        <translation>노즐 2의 인쇄 온도</translation>
    </message>
    <message>
        <source>Nozzle2 Temperature</source>
        <translation>노즐 2 온도</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>노즐 2가 첫 레이어를 인쇄하는 온도입니다. 일부 필라멘트는 프린트 베드에 단단히 붙도록 첫 레이어를 더 높은 온도로 인쇄해야 합니다.</translation>
    </message>
    <message>
        <source>Nozzle2 First Layer Temperature</source>
        <translation>첫 레이어 노즐 2 온도</translation>
    </message>
    <message>
        <source>The heating temperature of the print bed platform</source>
        <translation>프린트 베드 가열 온도</translation>
    </message>
    <message>
        <source>Bed temperature for each layer.</source>
        <translation>각 레이어의 베드 온도.</translation>
    </message>
    <message>
        <source>Heated Bed Temperature</source>
        <translation>히트 베드 온도</translation>
    </message>
    <message>
        <source>Change the initial print bed temperature to help your model adhere to the platform and reduce warping.</source>
        <translation>초기 프린트 베드 온도를 변경하여 모델의 접착을 돕고 뒤틀림을 줄입니다.</translation>
    </message>
    <message>
        <source>Change the print bed temperature for the first layer to help your model adhere to the platform and reduce warping.</source>
        <translation>첫 레이어의 프린트 베드 온도를 변경하여 모델의 접착을 돕고 뒤틀림을 줄입니다.</translation>
    </message>
    <message>
        <source>First Layer Print Bed Temperature</source>
        <translation>첫 레이어 프린트 베드 온도</translation>
    </message>
    <message>
        <source>Change the print bed temperature starting from the specified layer.</source>
        <translation>지정한 레이어부터 프린트 베드 온도를 변경합니다.</translation>
    </message>
    <message>
        <source>1 ~ 20</source>
        <translation>1 ~ 20</translation>
    </message>
    <message>
        <source>light weight 1</source>
        <translation>경량 1</translation>
    </message>
    <message>
        <source>light weight 2</source>
        <translation>경량 2</translation>
    </message>
    <message>
        <source>Solid and stable, the strength is suitable for most models. Large and round models (in the hollow &amp; lightweight mode) can save print consumables and time.</source>
        <translation>견고하고 안정적이며 대부분의 모델에 알맞은 강도입니다. 크고 둥근 모델(중공 경량 모드)은 재료와 시간을 절약할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable Lightweight</source>
        <translation>경량화 사용</translation>
    </message>
    <message>
        <source>The infill density inside the printed object. The higher the infill density, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>인쇄 개체 내부의 채움 밀도입니다. 밀도가 높을수록 개체가 튼튼해지지만 필라멘트 소비량과 인쇄 시간도 늘어납니다.</translation>
    </message>
    <message>
        <source>0~100 %</source>
        <translation>0~100 %</translation>
    </message>
    <message>
        <source>The style of the infill structure. Interlaced printing is faster but less robust. Honeycomb and spiral printing are slower but stronger. Concentric circles are less strong, but when using transparent materials, the sides will not reveal the filling lines.</source>
        <translation>내부 채움 구조의 패턴입니다. 직선은 빠르지만 덜 튼튼합니다. 벌집과 나선은 느리지만 더 튼튼합니다. 동심원은 덜 튼튼하지만 투명한 재료에서는 옆면에 채움 선이 보이지 않습니다.</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping ratio between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>노즐 직경을 기준으로 내부 채움과 외부 셸의 겹침 비율을 설정하여 둘을 단단히 연결하고 구멍을 줄입니다.</translation>
    </message>
    <message>
        <source>80~100 %</source>
        <translation>80~100 %</translation>
    </message>
    <message>
        <source>Base on the nozzle diameter to set the overlapping thickness (in mm) between infill and outer shell, so the infill structure and the outer shell can be firmly connected and reduce possible holes.</source>
        <translation>노즐 직경을 기준으로 내부 채움과 외부 셸의 겹침 두께(mm)를 설정하여 둘을 단단히 연결하고 구멍을 줄입니다.</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>얇게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>두껍게</translation>
    </message>
    <message>
        <source>Calculate the layer height adaptively based on the angle between layers. The larger the angle, the smaller the layer height and the greater the number of layers.</source>
        <translation>레이어 사이의 각도에 따라 레이어 높이를 자동으로 계산합니다. 각도가 클수록 레이어 높이는 작아지고 레이어 수는 많아집니다.</translation>
    </message>
    <message>
        <source>The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness.</source>
        <translation>각 인쇄 레이어의 높이입니다. 높을수록 인쇄는 빨라지고 정밀도는 낮아집니다.</translation>
    </message>
    <message>
        <source>The print height of the first layer. Usually it is higher than the print thickness, so the object can better attach to the print bed platform.</source>
        <translation>첫 레이어의 인쇄 높이입니다. 개체가 프린트 베드에 더 잘 붙도록 보통 다른 레이어보다 높습니다.</translation>
    </message>
    <message>
        <source>The thickness of the object's outer shell in the horizontal direction. The thicker the outer shell, the stronger the object, but the filament consumption and printing time will also increase.</source>
        <translation>수평 방향 외부 셸의 두께입니다. 두꺼울수록 개체가 튼튼해지지만 필라멘트 소비량과 인쇄 시간도 늘어납니다.</translation>
    </message>
    <message>
        <source>1~10 layers</source>
        <translation>1~10 레이어</translation>
    </message>
    <message>
        <source>The top thickness of the object's outer shell in the vertical direction. When the infill density is not enough or not filled, increasing the top shell thickness prevents the object top from collapsing.</source>
        <translation>수직 방향 외부 셸 윗부분의 두께입니다. 채움이 부족하거나 없을 때 윗면을 두껍게 하면 개체 윗부분이 꺼지는 것을 막습니다.</translation>
    </message>
    <message>
        <source>The bottom thickness of the object's outer shell in the vertical direction</source>
        <translation>수직 방향 외부 셸 바닥부분의 두께</translation>
    </message>
    <message>
        <source>0~10 layers</source>
        <translation>0~10 레이어</translation>
    </message>
    <message>
        <source>The overall speed when printing. Generally, the lower the speed, the better the print quality.</source>
        <translation>인쇄할 때의 전체 속도입니다. 일반적으로 속도가 낮을수록 인쇄 품질이 좋아집니다.</translation>
    </message>
    <message>
        <source>The length of filament retraction. A proper retraction length can avoid stringiness.</source>
        <translation>필라멘트 리트랙트 길이입니다. 적절한 길이는 실 끌림을 막아 줍니다.</translation>
    </message>
    <message>
        <source>0~10 mm</source>
        <translation>0~10 mm</translation>
    </message>
    <message>
        <source>The speed for retractions.</source>
        <translation>리트랙트 속도.</translation>
    </message>
    <message>
        <source>The printing speed of the object's outer shell. Increasing the printing speed can print faster, but the print quality may be degraded.</source>
        <translation>외부 셸의 인쇄 속도입니다. 높이면 더 빨리 인쇄되지만 품질이 떨어질 수 있습니다.</translation>
    </message>
    <message>
        <source>The printing speed of the outermost circle of the object's outer shell. Adjust the speed to fine-tune the appearance quality of the outer shell.</source>
        <translation>외부 셸 가장 바깥쪽 둘레의 인쇄 속도입니다. 셸의 외관 품질을 미세 조정할 때 사용합니다.</translation>
    </message>
    <message>
        <source>The printing speed of the outer shell with a radius of less than 6.5 mm. Though usually slower than that of a general outer shell, the speed provides small parts with a longer cooling time and is less prone to deformation.</source>
        <translation>반경 6.5 mm 미만인 외부 셸의 인쇄 속도입니다. 보통 일반 셸보다 느려 작은 부품의 냉각 시간이 길어지고 변형이 줄어듭니다.</translation>
    </message>
    <message>
        <source>The printing speed of the infill inside the object</source>
        <translation>개체 내부 채움의 인쇄 속도</translation>
    </message>
    <message>
        <source>The printing speed of the last top-layer of the object</source>
        <translation>개체 마지막 윗면 레이어의 인쇄 속도</translation>
    </message>
    <message>
        <source>The printing speed of the infill when printing the top layers and the bottom layers.</source>
        <translation>윗면과 바닥면 레이어를 인쇄할 때 내부 채움의 인쇄 속도.</translation>
    </message>
    <message>
        <source>The printing speed of the bridging path, requiring adjustment based on filament type to avoid possible collapse of the bridging path.</source>
        <translation>브리지 경로의 인쇄 속도입니다. 브리지가 처지지 않도록 필라멘트 종류에 맞게 조정하세요.</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle without extruding. If the speed is too fast, the printer may vibrate. If the speed is too slow, the print may become stringy.</source>
        <translation>압출 없이 노즐이 이동하는 속도입니다. 너무 빠르면 프린터가 진동하고, 너무 느리면 실 끌림이 생길 수 있습니다.</translation>
    </message>
    <message>
        <source>The printing speed of the first object layer, usually slower than normal, helps the object adhere better to the print bed printing platform.</source>
        <translation>첫 레이어의 인쇄 속도입니다. 보통 더 느리게 하여 개체가 프린트 베드에 더 잘 붙게 합니다.</translation>
    </message>
    <message>
        <source>The speed at which the filament retracts, requiring adjustment based on filament type to avoid possible stringy problems.</source>
        <translation>필라멘트의 리트랙트 속도입니다. 실 끌림을 막도록 필라멘트 종류에 맞게 조정하세요.</translation>
    </message>
    <message>
        <source>10~200 mm/s</source>
        <translation>10~200 mm/s</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting</source>
        <translation>리트랙트 후 필라멘트를 다시 밀어 넣는 속도</translation>
    </message>
    <message>
        <source>When printing a layer of the capping area of an object, the nozzle maintains the same height while moving and uses a high-temperature nozzle to better flatten the top surface.</source>
        <translation>개체 윗면 레이어를 인쇄할 때 노즐이 같은 높이를 유지하며 뜨거운 노즐로 지나가 윗면을 더 평평하게 합니다.</translation>
    </message>
    <message>
        <source>Enable Surface Ironing</source>
        <translation>표면 다림질 사용</translation>
    </message>
    <message>
        <source>The moving speed of the nozzle during iron flat</source>
        <translation>다림질 중 노즐의 이동 속도</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>다림질 속도</translation>
    </message>
    <message>
        <source>5~60 mm/s</source>
        <translation>5~60 mm/s</translation>
    </message>
    <message>
        <source>The density of the iron flat line width. The lower the line width, the denser the nozzle moves. The higher the line width, the thinner the nozzle moves.</source>
        <translation>다림질 선 너비의 밀도입니다. 선 너비가 작을수록 노즐이 촘촘하게, 클수록 성기게 움직입니다.</translation>
    </message>
    <message>
        <source>Ironing Line Width </source>
        <translation>다림질 선 너비</translation>
    </message>
    <message>
        <source>100~200%</source>
        <translation>100~200%</translation>
    </message>
    <message>
        <source>The lower the detail threshold, the finer the print, but the fineness will not exceed the original image.</source>
        <translation>디테일 임계값이 낮을수록 인쇄가 정밀해지지만 원본 이미지보다 정밀해지지는 않습니다.</translation>
    </message>
    <message>
        <source>Print a wall to clean out excess plastic before swapping nozzles.</source>
        <translation>노즐을 바꾸기 전에 남은 플라스틱을 닦아 내는 벽을 인쇄합니다.</translation>
    </message>
    <message>
        <source>Set the angle of the cleaning wall.</source>
        <translation>청소 벽의 각도를 설정합니다.</translation>
    </message>
    <message>
        <source>Wall Angle</source>
        <translation>벽 각도</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>Set the X axis position of the cleaning wall</source>
        <translation>청소 벽의 X축 위치를 설정합니다</translation>
    </message>
    <message>
        <source>Horizontal Position (X axis)</source>
        <translation>수평 위치(X축)</translation>
    </message>
    <message>
        <source>Set the Y axis position of the cleaning wall</source>
        <translation>청소 벽의 Y축 위치를 설정합니다</translation>
    </message>
    <message>
        <source>Vertical Position (Y axis)</source>
        <translation>수직 위치(Y축)</translation>
    </message>
    <message>
        <source>Set the cleaning wall X axis dimension</source>
        <translation>청소 벽의 X축 크기를 설정합니다</translation>
    </message>
    <message>
        <source>Wall Width</source>
        <translation>벽 너비</translation>
    </message>
    <message>
        <source>Set the cleaning wall Y axis dimension</source>
        <translation>청소 벽의 Y축 크기를 설정합니다</translation>
    </message>
    <message>
        <source>Wall Depth</source>
        <translation>벽 깊이</translation>
    </message>
    <message>
        <source>Nozzle 1 cleaning wall</source>
        <translation>노즐 1 청소 벽</translation>
    </message>
    <message>
        <source>Nozzle 2 cleaning wall</source>
        <translation>노즐 2 청소 벽</translation>
    </message>
    <message>
        <source>Turn on the overhead/bridging detection, so the bridging part is less likely to collapse. The bridging part is suspended in the middle section, and only the start and end points have the printing path of the support object.</source>
        <translation>오버행/브리지 감지를 켜면 브리지 부분이 덜 무너집니다. 브리지 부분은 가운데가 떠 있고 시작점과 끝점만 받쳐진 인쇄 경로입니다.</translation>
    </message>
    <message>
        <source>The extrusion ratio when printing the bridging path. Adjust the ratio based on temperature and filament type to reduce possible bridging collapse.</source>
        <translation>브리지 경로를 인쇄할 때의 압출 비율입니다. 브리지 처짐을 줄이도록 온도와 필라멘트 종류에 맞게 조정하세요.</translation>
    </message>
    <message>
        <source>Bridge Extrusion Ratio</source>
        <translation>브리지 압출 비율</translation>
    </message>
    <message>
        <source>Enabling Idle Temperature Control when using a dual extruder will keep the nozzle preheated while it is not in use. It is recommended to enable this setting when printing larger objects.</source>
        <translation>듀얼 압출기를 쓸 때 대기 온도 제어를 켜면 사용하지 않는 노즐을 예열 상태로 유지합니다. 큰 개체를 인쇄할 때 켜는 것을 권장합니다.</translation>
    </message>
    <message>
        <source>Supports Extruder</source>
        <translation>서포트 압출기</translation>
    </message>
    <message>
        <source>Print additional support to carry the suspended portion of the object. The support is only used to assist the printing process and will be removed after printing is complete.</source>
        <translation>개체의 떠 있는 부분을 받치는 서포트를 추가로 인쇄합니다. 서포트는 인쇄를 돕는 용도이며 인쇄가 끝나면 제거합니다.</translation>
    </message>
    <message>
        <source>Enable Supports</source>
        <translation>서포트 사용</translation>
    </message>
    <message>
        <source>Set the bottom layer density to 100% for increasing the support strength.</source>
        <translation>서포트 강도를 높이기 위해 바닥 레이어 밀도를 100%로 설정합니다.</translation>
    </message>
    <message>
        <source>Enable Support Base</source>
        <translation>서포트 바닥 사용</translation>
    </message>
    <message>
        <source>The style of the support structure. Interlacing is more commonly used and easy-to-disassemble, while straight contour is suitable for large areas of suspended flat surfaces. Also, honeycomb is relatively strong and it is not easy to tear the support when disassembling.</source>
        <translation>서포트 구조의 패턴입니다. 직선은 가장 흔하고 떼기 쉬우며, 직선 윤곽은 넓게 떠 있는 평면에 알맞습니다. 벌집은 비교적 튼튼하여 뗄 때 서포트가 잘 찢어지지 않습니다.</translation>
    </message>
    <message>
        <source>Support Type</source>
        <translation>서포트 유형</translation>
    </message>
    <message>
        <source>The intensity of the support path. Increasing the density makes the support more stable, but it will be harder to disassemble.</source>
        <translation>서포트 경로의 밀도입니다. 밀도를 높이면 서포트가 안정되지만 떼기 어려워집니다.</translation>
    </message>
    <message>
        <source>Supports Density</source>
        <translation>서포트 밀도</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Small Supports Density</source>
        <translation>서포트 소형 부품 범위</translation>
    </message>
    <message>
        <source>The speed for the support structure to be printed. A slower speed is recommended to adhere to the model properly.</source>
        <translation>서포트 구조를 인쇄하는 속도입니다. 모델에 잘 붙도록 느린 속도를 권장합니다.</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>서포트 속도</translation>
    </message>
    <message>
        <source>The angle at which the object produces support. When the angle between the suspended object surface and the Z axis exceeds the set angle, the surface support is produced. When setting the degree to zero, all the suspended surface supports are produced. When the degree to set to 90, no support is produced at all.</source>
        <translation>서포트를 만드는 각도입니다. 떠 있는 면과 Z축 사이의 각도가 설정값을 넘으면 그 면에 서포트가 생깁니다. 0이면 떠 있는 모든 면에, 90이면 어디에도 서포트가 생기지 않습니다.</translation>
    </message>
    <message>
        <source>Overhang threshold</source>
        <translation>오버행 임계값</translation>
    </message>
    <message>
        <source>Set the supports extrusion ratio</source>
        <translation>서포트 압출 비율을 설정합니다</translation>
    </message>
    <message>
        <source>Support Extrusion Ratio</source>
        <translation>서포트 압출 비율</translation>
    </message>
    <message>
        <source>0~120 %</source>
        <translation>0~120 %</translation>
    </message>
    <message>
        <source>The distance between the support and the object in the horizontal direction. Increasing the spacing allows the support to be more easily separated from the object, while reducing the spacing makes the object less likely to collapse.</source>
        <translation>수평 방향으로 서포트와 개체 사이의 거리입니다. 넓히면 서포트를 떼기 쉽고, 좁히면 개체가 덜 무너집니다.</translation>
    </message>
    <message>
        <source>Supports Gap</source>
        <translation>서포트 간격</translation>
    </message>
    <message>
        <source>Set the printing angle of supports</source>
        <translation>서포트의 인쇄 각도를 설정합니다</translation>
    </message>
    <message>
        <source>Support Angle</source>
        <translation>서포트 각도</translation>
    </message>
    <message>
        <source>The support is enlarged in the horizontal direction, making the object carried only by the support less likely to drop.</source>
        <translation>서포트를 수평 방향으로 넓혀 서포트에만 얹힌 개체가 덜 떨어지게 합니다.</translation>
    </message>
    <message>
        <source>Extend Supports</source>
        <translation>서포트 확장</translation>
    </message>
    <message>
        <source>Set small object area for supports. When the object area is smaller than or equal to the small part range for suports, the supports will treat the object as a small part object.</source>
        <translation>서포트의 소형 부품 범위를 설정합니다. 개체 면적이 이 범위 이하이면 서포트가 그 개체를 소형 부품으로 다룹니다.</translation>
    </message>
    <message>
        <source>Small part range for supports</source>
        <translation>서포트 소형 부품 범위</translation>
    </message>
    <message>
        <source>A base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>개체 아래에 바닥을 인쇄합니다. 프린트 베드에 잘 붙지 않는 형태에 알맞습니다</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>래프트 사용</translation>
    </message>
    <message>
        <source>The style of the base structure. The interlaced base is relatively stable, while the grid base is easier to separate from the object and the print bed platform.</source>
        <translation>바닥 구조의 패턴입니다. 직선 바닥은 비교적 안정적이고, 격자 바닥은 개체와 프린트 베드에서 떼기 쉽습니다.</translation>
    </message>
    <message>
        <source>Raft Type</source>
        <translation>래프트 유형</translation>
    </message>
    <message>
        <source>Increasing density helps increase raft adhesion</source>
        <translation>밀도를 높이면 래프트 접착력이 좋아집니다</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>래프트 밀도</translation>
    </message>
    <message>
        <source>The distance between the base and the object in the vertical direction. The lower the spacing, the more stable the base and the object are attached. The higher the spacing, the easier it is to separate the base from the object.</source>
        <translation>수직 방향으로 바닥과 개체 사이의 거리입니다. 작을수록 단단히 붙고, 클수록 바닥을 떼기 쉽습니다.</translation>
    </message>
    <message>
        <source>Raft Gap</source>
        <translation>래프트 간격</translation>
    </message>
    <message>
        <source>0~1 mm</source>
        <translation>0~1 mm</translation>
    </message>
    <message>
        <source>Set the raft extrusion ratio</source>
        <translation>래프트 압출 비율을 설정합니다</translation>
    </message>
    <message>
        <source>Raft Extrusion Ratio</source>
        <translation>래프트 압출 비율</translation>
    </message>
    <message>
        <source>Add more horizontal width to the raft, so the object's shorter sides can more easily adhere to the print bed.</source>
        <translation>래프트의 수평 너비를 넓혀 개체의 짧은 변도 프린트 베드에 잘 붙게 합니다.</translation>
    </message>
    <message>
        <source>Extend Raft</source>
        <translation>래프트 확장</translation>
    </message>
    <message>
        <source>The physical form of a raft</source>
        <translation>래프트의 형태</translation>
    </message>
    <message>
        <source>Raft Shape</source>
        <translation>래프트 모양</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>직사각형</translation>
    </message>
    <message>
        <source>Convex polygon</source>
        <translation>볼록 다각형</translation>
    </message>
    <message>
        <source>Print the brim around the bottom of the object. The auxiliary object is attached to the print bed platform.</source>
        <translation>개체 바닥 둘레에 브림을 인쇄합니다. 보조 부분이 프린트 베드에 붙습니다.</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>브림 사용</translation>
    </message>
    <message>
        <source>The bottom edge size (the distance that the object bottom layer expands outward). The larger the size, the tighter the platform and the object are attached.</source>
        <translation>바닥 가장자리 크기(바닥 레이어가 바깥으로 넓어지는 거리)입니다. 클수록 베드와 개체가 단단히 붙습니다.</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>브림 너비</translation>
    </message>
    <message>
        <source>5~50 mm</source>
        <translation>5~50 mm</translation>
    </message>
    <message>
        <source>When the nozzle moves, retraction will not start until the moving distance is long enough. Raising the threshold prevents the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>노즐이 이동할 때 이동 거리가 충분히 길어야 리트랙트를 시작합니다. 임계값을 높이면 과도한 리트랙트로 필라멘트가 마모되는 것을 막지만 실 끌림이 늘 수 있습니다.</translation>
    </message>
    <message>
        <source>0~100 mm</source>
        <translation>0~100 mm</translation>
    </message>
    <message>
        <source>When printing each layer, the nozzle will automatically cross over a printed object to avoid hitting the object and reduce the impact on the object quality.</source>
        <translation>각 레이어를 인쇄할 때 노즐이 인쇄된 개체를 자동으로 넘어가 부딪히지 않게 하고 품질에 미치는 영향을 줄입니다.</translation>
    </message>
    <message>
        <source>Nozzle Lifting When 
Only Crossing Over Printed Object</source>
        <translation>인쇄된 개체를 넘을 때만
노즐 올리기</translation>
    </message>
    <message>
        <source>This flag enforces a retraction whenever a Z move is done.</source>
        <translation>Z 이동마다 리트랙트를 강제합니다.</translation>
    </message>
    <message>
        <source>Raise the height of the nozzle during retraction. In some cases, stringiness may be alleviated.</source>
        <translation>리트랙트하는 동안 노즐을 올립니다. 경우에 따라 실 끌림이 줄어듭니다.</translation>
    </message>
    <message>
        <source>After retraction, the filament is filled up again and more is added. At the starting point of the printing path, if the filament is not enough, the amount of replenishment will be increased.</source>
        <translation>리트랙트 후 필라멘트를 다시 채우고 더 추가합니다. 인쇄 경로 시작점에서 필라멘트가 부족하면 보충량을 늘립니다.</translation>
    </message>
    <message>
        <source>0~5 mm</source>
        <translation>0~5 mm</translation>
    </message>
    <message>
        <source>Filament retraction is performed at the beginning of printing each layer, alleviating particle formation when changing layers.</source>
        <translation>각 레이어를 시작할 때 필라멘트를 리트랙트하여 레이어를 바꿀 때 생기는 알갱이를 줄입니다.</translation>
    </message>
    <message>
        <source>Nozzle movement within the same contour is not retracted, preventing the feed motor from wearing the filament due to excessive retraction. Yet, extra stringiness may occur.</source>
        <translation>같은 윤곽 안의 노즐 이동은 리트랙트하지 않아 과도한 리트랙트로 필라멘트가 마모되는 것을 막습니다. 다만 실 끌림이 늘 수 있습니다.</translation>
    </message>
    <message>
        <source>Disable retraction after printing the outer shell of each layer.</source>
        <translation>각 레이어의 외부 셸을 인쇄한 뒤 리트랙트하지 않습니다.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. When the outer shell is deformed due to mutual extrusion, the amount of filament is reduced. If small cracks appear on the outer shell, the amount of filament is increased.</source>
        <translation>외부 셸에 쓰이는 필라멘트 양을 조정합니다. 과압출로 셸이 변형되면 줄이고, 셸에 작은 균열이 생기면 늘립니다.</translation>
    </message>
    <message>
        <source>80~200 %</source>
        <translation>80~200 %</translation>
    </message>
    <message>
        <source>Adjust the amount of extrusion for the thin shell infill. Fill only one print path width is a thin shell infill.</source>
        <translation>얇은 셸 채움의 압출량을 조정합니다. 인쇄 경로 한 줄 너비만 채우는 것이 얇은 셸 채움입니다.</translation>
    </message>
    <message>
        <source>10~120 %</source>
        <translation>10~120 %</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's outer shell. Reducing the amount of filling saves filament and may prevent the junction between the filling and the outer shell from minor protruding. Yet, too much reduction may make the object less robust or the top layer more prone to collapse.</source>
        <translation>내부 채움에 쓰이는 필라멘트 양을 조정합니다. 줄이면 필라멘트가 절약되고 채움과 셸의 접합부가 살짝 튀어나오는 것을 막을 수 있지만, 너무 줄이면 개체가 약해지거나 윗면이 꺼지기 쉽습니다.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used to fill the object's top layer.</source>
        <translation>개체 윗면 레이어를 채우는 필라멘트 양을 조정합니다.</translation>
    </message>
    <message>
        <source>Adjust the amount of filament used in the object's top layers and the bottom layers.</source>
        <translation>개체 윗면과 바닥면 레이어에 쓰이는 필라멘트 양을 조정합니다.</translation>
    </message>
    <message>
        <source>Shell Only</source>
        <translation>셸만</translation>
    </message>
    <message>
        <source>Infill Only</source>
        <translation>내부 채움만</translation>
    </message>
    <message>
        <source>1 ~99 layers</source>
        <translation>1 ~99 레이어</translation>
    </message>
    <message>
        <source>Reinforcement Layers By Nozzle 2 </source>
        <translation>노즐 2의 보강 레이어 </translation>
    </message>
    <message>
        <source>Disable / enable the fan.
Enhance print quality via cooling or heating。</source>
        <translation>팬을 켜거나 끕니다.
냉각 또는 가열로 인쇄 품질을 높입니다.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking or warping</source>
        <translation>인쇄 중 따뜻한 바람을 내보내 개체가 갈라지거나 뒤틀리지 않게 합니다</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping.</source>
        <translation>인쇄 중 냉각과 성형을 빠르게 하여 개체가 처지지 않게 합니다</translation>
    </message>
    <message>
        <source>Heating Fan</source>
        <translation>가열 팬</translation>
    </message>
    <message>
        <source>Nozzle Heated Fan</source>
        <translation>노즐 가열 팬</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking.</source>
        <translation>인쇄 중 따뜻한 바람을 내보내 개체가 갈라지지 않게 합니다</translation>
    </message>
    <message>
        <source>Nozzle Cooling Fan</source>
        <translation>노즐 냉각 팬</translation>
    </message>
    <message>
        <source>The speed at which the cooling fans run.</source>
        <translation>냉각 팬의 회전 속도.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified height.</source>
        <translation>인쇄가 지정한 높이에 이르면 냉각 팬을 켭니다.</translation>
    </message>
    <message>
        <source>Turn on the cooling fan when printing reaches the specified layer.</source>
        <translation>인쇄가 지정한 레이어에 이르면 냉각 팬을 켭니다.</translation>
    </message>
    <message>
        <source>When the nozzle moves, it will evade the printed parts of the same height. This is to avoid possible nozzle deformation when crossing the object, but it will increase the printing time due to such bypass.</source>
        <translation>노즐이 이동할 때 같은 높이의 인쇄된 부분을 피해 갑니다. 개체를 가로지를 때의 변형을 막지만 우회 때문에 인쇄 시간이 늘어납니다.</translation>
    </message>
    <message>
        <source>Set the inset degree of each inner layer shape</source>
        <translation>안쪽 각 레이어 형상의 인셋 정도를 설정합니다</translation>
    </message>
    <message>
        <source>Set the compensation degree of each layer shape of the object. A positive value is the increased area of the shape, and a negative value is the decreased area of the shape.</source>
        <translation>개체 각 레이어 형상의 보정 정도를 설정합니다. 양수는 형상 면적을 늘리고 음수는 줄입니다.</translation>
    </message>
    <message>
        <source>0~0.4 mm</source>
        <translation>0~0.4 mm</translation>
    </message>
    <message>
        <source>Set the compensation degree of each object layer. A positive value is the increased area of the hole, and a negative value is the decreased area of the hole.</source>
        <translation>개체 각 레이어의 보정 정도를 설정합니다. 양수는 구멍 면적을 늘리고 음수는 줄입니다.</translation>
    </message>
    <message>
        <source>Turn on to speed up printing.</source>
        <translation>켜면 인쇄 속도가 빨라집니다.</translation>
    </message>
    <message>
        <source>Acceleration Speed</source>
        <translation>가속도</translation>
    </message>
    <message>
        <source>The acceleration when printing shells.</source>
        <translation>셸을 인쇄할 때의 가속도.</translation>
    </message>
    <message>
        <source>Shell Acceleration</source>
        <translation>셸 가속도</translation>
    </message>
    <message>
        <source>The acceleration when printing shell surface.</source>
        <translation>셸 표면을 인쇄할 때의 가속도.</translation>
    </message>
    <message>
        <source>Shells Surface Acceleration</source>
        <translation>셸 표면 가속도</translation>
    </message>
    <message>
        <source>The acceleration when printing infills.</source>
        <translation>내부 채움을 인쇄할 때의 가속도.</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>내부 채움 가속도</translation>
    </message>
    <message>
        <source>At contour junctions, automatically adjust the amount of filament extrusion, acceleration, and deceleration.</source>
        <translation>윤곽 접합부에서 필라멘트 압출량, 가속, 감속을 자동으로 조정합니다.</translation>
    </message>
    <message>
        <source>Automatically calibrate the print bed once it is heated.</source>
        <translation>가열되면 프린트 베드를 자동으로 보정합니다.</translation>
    </message>
    <message>
        <source>The horizontal size of a single infill line</source>
        <translation>내부 채움 선 하나의 수평 너비</translation>
    </message>
    <message>
        <source>0.2~0.8 mm</source>
        <translation>0.2~0.8 mm</translation>
    </message>
    <message>
        <source>The horizontal size of a single shell line</source>
        <translation>셸 선 하나의 수평 너비</translation>
    </message>
    <message>
        <source>The horizontal size of the top/bottom line</source>
        <translation>윗면/바닥면 선의 수평 너비</translation>
    </message>
    <message>
        <source>The width multiplier of the first layer line. Increasing the multiplier enhances platform adherence.</source>
        <translation>첫 레이어 선의 너비 배율입니다. 배율을 높이면 베드 접착력이 좋아집니다.</translation>
    </message>
    <message>
        <source>50~200 %</source>
        <translation>50~200 %</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-셸 먼저: 셸의 바깥 가장자리를 더 정확하게 하려고 내부 채움보다 셸을 먼저 인쇄합니다.&lt;/p&gt;&lt;p&gt;-내부 채움 먼저: 셸과 내부 채움을 더 단단히 붙이려고 셸보다 내부 채움을 먼저 인쇄합니다. 다만 셸 수가 적으면 채움 패턴이 비쳐 보일 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print sequence</source>
        <translation>인쇄 순서</translation>
    </message>
    <message>
        <source> Shells before infills </source>
        <translation>셸 먼저</translation>
    </message>
    <message>
        <source>Infills before shells</source>
        <translation>내부 채움 먼저</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. 
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading.</source>
        <translation>개체 표면에서 컬러 잉크젯까지의 안쪽 거리입니다.
잉크 점과 개체 윤곽 사이의 거리를 줄이면 채도가 높아집니다. 적절한 거리는 표면 색 번짐과 색 바램도 줄여 줍니다.</translation>
    </message>
    <message>
        <source>The color inkjet thickness printed on the object surface. Increasing the thickness enhances color saturation.</source>
        <translation>개체 표면에 인쇄되는 컬러 잉크젯의 두께입니다. 두께를 늘리면 채도가 높아집니다.</translation>
    </message>
    <message>
        <source>Adjust color (C) inkjet capacity.</source>
        <translation>컬러 (C) 잉크량을 조정합니다.</translation>
    </message>
    <message>
        <source>Adjust color (M) inkjet capacity.</source>
        <translation>컬러 (M) 잉크량을 조정합니다.</translation>
    </message>
    <message>
        <source>Adjust color (Y) inkjet capacity.</source>
        <translation>컬러 (Y) 잉크량을 조정합니다.</translation>
    </message>
    <message>
        <source>Adjust color (K) inkjet capacity.</source>
        <translation>컬러 (K) 잉크량을 조정합니다.</translation>
    </message>
    <message>
        <source>Adjust the size of color inkjet cleaning wall.</source>
        <translation>컬러 잉크젯 청소 벽의 크기를 조정합니다.</translation>
    </message>
    <message>
        <source>Dimensions of the color inkjet cleaning wall. Increasing the size helps reinforce the wall.</source>
        <translation>컬러 잉크젯 청소 벽의 크기입니다. 크기를 늘리면 벽이 튼튼해집니다.</translation>
    </message>
    <message>
        <source>Clean wall size</source>
        <translation>청소 벽 크기</translation>
    </message>
    <message>
        <source>Nozzle Configuration</source>
        <translation>노즐 직경</translation>
    </message>
    <message>
        <source>Nozzle Model</source>
        <translation>노즐 유형</translation>
    </message>
    <message>
        <source>Nozzle 2 Configuration</source>
        <translation>노즐 2 구성</translation>
    </message>
    <message>
        <source>Nozzle 2 Model</source>
        <translation>노즐 2 모델</translation>
    </message>
    <message>
        <source>When color inkjet is turned on, the excessive filament residue is automatically scraped from the extruder and forms a cleaning wall.</source>
        <translation>컬러 잉크젯을 켜면 남는 필라멘트가 압출기에서 자동으로 긁혀 나와 청소 벽을 만듭니다.</translation>
    </message>
    <message>
        <source>Color Print (Use Nozzle cleaning wall)</source>
        <translation>컬러 인쇄(노즐 청소 벽 사용)</translation>
    </message>
    <message>
        <source>Sync Print</source>
        <translation>동기 인쇄</translation>
    </message>
    <message>
        <source>Adjust color quality</source>
        <translation>색상 품질을 조정합니다</translation>
    </message>
    <message>
        <source>Color Quality</source>
        <translation>색상 품질</translation>
    </message>
    <message>
        <source>Provide faster or ink-saving printing</source>
        <translation>더 빠르거나 잉크를 절약하는 인쇄</translation>
    </message>
    <message>
        <source>Suitable for general printing purposes</source>
        <translation>일반적인 인쇄에 알맞습니다</translation>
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
        <translation>보통</translation>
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
        <source>layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (1~%3 layers)</source>
        <translation>레이어 높이 %1, 권장 %2 레이어. (1~%3 레이어)</translation>
    </message>
    <message>
        <source>Layer Height %1 ,suggest %2 layer. (0~%3 layers)</source>
        <translation>레이어 높이 %1, 권장 %2 레이어. (0~%3 레이어)</translation>
    </message>
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>직선(인쇄 시간이 짧지만 구조 강도가 낮음)
벌집(구조 강도 중간)
자이로이드(구조 강도 높음)
셀 구조(구조 강도 높음)
동심원(유연한 필라멘트에 알맞음)</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>펌웨어 버전 &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>펌웨어 버전 &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>펌웨어 버전 &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>펌웨어 버전 &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>펌웨어 버전 &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>펌웨어 버전 &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>펌웨어 버전 &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>펌웨어 버전 &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>펌웨어 버전 &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>펌웨어 버전 &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>펌웨어 버전 &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>펌웨어 버전 &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Layer Height2</source>
        <translation>레이어 높이2</translation>
    </message>
    <message>
        <source>Infill Density2</source>
        <translation>내부 채움 밀도2</translation>
    </message>
    <message>
        <source>Shells2</source>
        <translation>셸2</translation>
    </message>
    <message>
        <source>Print Speed2</source>
        <translation>인쇄 속도2</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>온도2</translation>
    </message>
    <message>
        <source>Retract Length2</source>
        <translation>리트랙트 길이2</translation>
    </message>
    <message>
        <source>Retract Speed2</source>
        <translation>리트랙트 속도2</translation>
    </message>
    <message>
        <source>Infill Type2</source>
        <translation>내부 채움 유형2</translation>
    </message>
    <message>
        <source>Makes the seams appear as close as possible to the contour grooves.</source>
        <translation>이음새가 윤곽의 홈에 최대한 가깝게 나타나도록 합니다.</translation>
    </message>
    <message>
        <source>Randomly distributes where the seams appear.</source>
        <translation>이음새 위치를 무작위로 분산합니다.</translation>
    </message>
    <message>
        <source>The object(s) and the cleaning wall overlap. Please resize or move the object(s).</source>
        <translation>개체와 청소 벽이 겹칩니다. 개체의 크기를 조정하거나 이동하세요.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save As (*</source>
        <translation>다른 이름으로 저장 (*</translation>
    </message>
    <message>
        <source>File is currently saving...</source>
        <translation>파일을 저장하는 중...</translation>
    </message>
    <message>
        <source>The print file could not be saved to %1.</source>
        <translation>인쇄 파일을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>슬라이스 중</translation>
    </message>
    <message>
        <source>The model could not be hollowed. Slicing has been stopped.</source>
        <translation>모델의 속을 비울 수 없습니다. 슬라이스가 중지되었습니다.</translation>
    </message>
    <message>
        <source>The printer&apos;s firmware is being written. The program will close when it is done.</source>
        <translation>프린터 펌웨어를 기록하는 중입니다. 완료되면 프로그램이 종료됩니다.</translation>
    </message>
    <message>
        <source>The file is being saved. The program will close when it is done.</source>
        <translation>파일을 저장하는 중입니다. 완료되면 프로그램이 종료됩니다.</translation>
    </message>
    <message>
        <source>The file was not saved. The program stays open.</source>
        <translation>파일이 저장되지 않았습니다. 프로그램은 열린 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>A print is being sent to the printer. Wait until it has been sent, or cancel it.</source>
        <translation>프린터로 출력물을 보내는 중입니다. 전송이 끝날 때까지 기다리거나 취소하십시오.</translation>
    </message>
    <message>
        <source>The cellular infill could not be built. Slicing has been stopped.</source>
        <translation>셀 구조 내부 채움을 만들 수 없습니다. 슬라이스가 중지되었습니다.</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-직사각형: 첫 개체 레이어의 형태로 만든 직사각형 영역을 래프트로 사용합니다.&lt;/p&gt;&lt;p&gt;-볼록 다각형: 첫 개체 레이어의 형태로 만든 볼록 다각형 영역을 래프트로 사용합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>개체 표면에서 컬러 잉크젯까지의 안쪽 거리입니다.
잉크 점과 개체 윤곽 사이의 거리를 줄이면 채도가 높아집니다. 적절한 거리는 표면 색 번짐과 색 바램도 줄여 줍니다. </translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>리트랙트 후 필라멘트를 다시 밀어 넣는 속도</translation>
    </message>
    <message>
        <source>0~3 Layers</source>
        <translation>0~3 레이어</translation>
    </message>
    <message>
        <source>A rectangular base is printed on the bottom of the object. Suitable for object shape that is not easy to attach to the printing platform</source>
        <translation>개체 아래에 직사각형 바닥을 인쇄합니다. 프린트 베드에 잘 붙지 않는 형태에 알맞습니다</translation>
    </message>
    <message>
        <source>Adjust the position of the seams on the model contours.</source>
        <translation>모델 윤곽에서 이음새 위치를 조정합니다.</translation>
    </message>
    <message>
        <source>Generates hot air while printing to avoid object cracking</source>
        <translation>인쇄 중 따뜻한 바람을 내보내 개체가 갈라지지 않게 합니다</translation>
    </message>
    <message>
        <source>Helps cooling while printing to avoid filament jam</source>
        <translation>인쇄 중 냉각을 도와 필라멘트 막힘을 방지합니다</translation>
    </message>
    <message>
        <source>Speeds up cooling and forming while printing to avoid object drooping</source>
        <translation>인쇄 중 냉각과 성형을 빠르게 하여 개체가 처지지 않게 합니다</translation>
    </message>
    <message>
        <source>The temperature at which the nozzle 2 prints the first layer. For some types of filament, the first layer must be printed at a higher temperature to firmly attach it to the print bed platform.</source>
        <translation>노즐 2가 첫 레이어를 인쇄하는 온도입니다. 일부 필라멘트는 프린트 베드에 단단히 붙도록 첫 레이어를 더 높은 온도로 인쇄해야 합니다.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>구리</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>스테인리스강</translation>
    </message>
    <message>
        <source>Hardened Steel</source>
        <translation>경화강</translation>
    </message>
    <message>
        <source>Hardened Steel High Temp.</source>
        <translation>경화강(고온)</translation>
    </message>
</context>
</TS>
