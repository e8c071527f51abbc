# Texts of the pictures drawn per interface language (privacy policy and
# shortcut map), in the language order of the program:
# English, Chinese_Traditional, Chinese_Simplified, Japanese, Korean, Spanish,
# German, French, Italian, Thai, Russian, Portuguese, Ukranian.

LANGS = ["en", "zh-Hant", "zh-Hans", "ja", "ko", "sp", "de", "fr", "it", "th", "ru", "pt", "ua"]
PRIVACY_CODES = ["EN", "TW", "CN", "JP", "KR", "SP", "DE", "FR", "IT", "TH", "RU", "PO", "UK"]

POLICY_TITLE = [
    "Privacy Policy", "隱私權政策", "隐私政策", "プライバシーポリシー", "개인정보 처리방침", "Política de privacidad",
    "Datenschutzerklärung", "Politique de confidentialité", "Informativa sulla privacy", "นโยบายความเป็นส่วนตัว",
    "Политика конфиденциальности", "Política de privacidade", "Політика конфіденційності",
]

POLICY_TEXT = [
    "VOZazaro can send anonymous printing statistics (printer model, slicing settings and print results) "
    "to help us improve our products and services. No model files and no personal data are sent. "
    "You can change this choice at any time in Setting > General. Click here to read the full policy.",
    "VOZazaro 可傳送匿名的列印統計資料（印表機型號、切層設定與列印結果），協助我們改善產品與服務。"
    "不會傳送任何模型檔案或個人資料。您可隨時在「設定 > 一般」中變更此選擇。按此閱讀完整政策。",
    "VOZazaro 可以发送匿名的打印统计数据（打印机型号、切片设置和打印结果），帮助我们改进产品和服务。"
    "不会发送任何模型文件或个人数据。您可以随时在“设置 > 常规”中更改此选择。点击此处阅读完整政策。",
    "VOZazaro は、製品とサービスの改善のために匿名の印刷統計（プリンター機種、スライス設定、印刷結果）を送信できます。"
    "モデルファイルや個人情報は送信されません。この選択は「設定 > 一般」でいつでも変更できます。ここをクリックすると全文を表示します。",
    "VOZazaro는 제품과 서비스 개선을 위해 익명의 출력 통계(프린터 모델, 슬라이싱 설정, 출력 결과)를 보낼 수 있습니다. "
    "모델 파일과 개인 정보는 전송되지 않습니다. 이 선택은 설정 > 일반에서 언제든지 변경할 수 있습니다. 전체 방침을 보려면 여기를 클릭하십시오.",
    "VOZazaro puede enviar estadísticas de impresión anónimas (modelo de impresora, ajustes de laminado y resultados) "
    "para ayudarnos a mejorar nuestros productos y servicios. No se envían archivos de modelos ni datos personales. "
    "Puede cambiar esta opción en cualquier momento en Ajustes > General. Haga clic aquí para leer la política completa.",
    "VOZazaro kann anonyme Druckstatistiken (Druckermodell, Slicing-Einstellungen und Druckergebnisse) senden, "
    "damit wir unsere Produkte und Dienste verbessern können. Es werden keine Modelldateien und keine persönlichen Daten "
    "gesendet. Sie können diese Wahl jederzeit unter Einstellungen > Allgemein ändern. Klicken Sie hier für die vollständige Erklärung.",
    "VOZazaro peut envoyer des statistiques d'impression anonymes (modèle d'imprimante, paramètres de découpe et résultats) "
    "pour nous aider à améliorer nos produits et services. Aucun fichier de modèle ni aucune donnée personnelle n'est envoyé. "
    "Vous pouvez modifier ce choix à tout moment dans Paramètres > Général. Cliquez ici pour lire la politique complète.",
    "VOZazaro può inviare statistiche di stampa anonime (modello di stampante, impostazioni di slicing e risultati) "
    "per aiutarci a migliorare i nostri prodotti e servizi. Non vengono inviati file di modelli né dati personali. "
    "È possibile modificare questa scelta in qualsiasi momento in Impostazioni > Generale. Fare clic qui per leggere l'informativa completa.",
    "VOZazaro สามารถส่งสถิติการพิมพ์แบบไม่ระบุตัวตน (รุ่นเครื่องพิมพ์ การตั้งค่าการสไลซ์ และผลการพิมพ์) "
    "เพื่อช่วยเราปรับปรุงผลิตภัณฑ์และบริการ จะไม่มีการส่งไฟล์โมเดลหรือข้อมูลส่วนบุคคล "
    "คุณสามารถเปลี่ยนตัวเลือกนี้ได้ตลอดเวลาที่ การตั้งค่า > ทั่วไป คลิกที่นี่เพื่ออ่านนโยบายฉบับเต็ม",
    "VOZazaro может отправлять анонимную статистику печати (модель принтера, параметры нарезки и результаты печати), "
    "чтобы помочь нам улучшать продукты и услуги. Файлы моделей и личные данные не отправляются. "
    "Этот выбор можно изменить в любое время в разделе Настройки > Общие. Нажмите здесь, чтобы прочитать политику полностью.",
    "O VOZazaro pode enviar estatísticas de impressão anónimas (modelo da impressora, definições de corte e resultados) "
    "para nos ajudar a melhorar os nossos produtos e serviços. Não são enviados ficheiros de modelos nem dados pessoais. "
    "Pode alterar esta opção a qualquer momento em Definições > Geral. Clique aqui para ler a política completa.",
    "VOZazaro може надсилати анонімну статистику друку (модель принтера, параметри нарізання та результати друку), "
    "щоб допомогти нам покращувати продукти та послуги. Файли моделей і особисті дані не надсилаються. "
    "Цей вибір можна змінити будь-коли в розділі Налаштування > Загальні. Натисніть тут, щоб прочитати політику повністю.",
]

CONTACT_TEXT = [
    "Questions about your privacy? Click here to write to us.",
    "對隱私有疑問嗎？按此寫信給我們。",
    "对隐私有疑问吗？点击此处给我们写信。",
    "プライバシーについてのご質問は、ここをクリックしてメールでお問い合わせください。",
    "개인정보에 관해 궁금한 점이 있으십니까? 여기를 클릭하여 문의하십시오.",
    "¿Preguntas sobre su privacidad? Haga clic aquí para escribirnos.",
    "Fragen zum Datenschutz? Klicken Sie hier, um uns zu schreiben.",
    "Des questions sur votre confidentialité ? Cliquez ici pour nous écrire.",
    "Domande sulla privacy? Fare clic qui per scriverci.",
    "มีคำถามเกี่ยวกับความเป็นส่วนตัวหรือไม่ คลิกที่นี่เพื่อเขียนถึงเรา",
    "Вопросы о конфиденциальности? Нажмите здесь, чтобы написать нам.",
    "Dúvidas sobre a sua privacidade? Clique aqui para nos escrever.",
    "Питання щодо конфіденційності? Натисніть тут, щоб написати нам.",
]

# Shortcut map: section titles and actions, per language.
SHORTCUT_TITLE = ["Shortcut Keys", "快速鍵", "快捷键", "ショートカットキー", "단축키", "Teclas de acceso rápido",
                  "Tastenkombinationen", "Raccourcis clavier", "Tasti di scelta rapida", "ปุ่มลัด",
                  "Сочетания клавиш", "Teclas de atalho", "Комбінації клавіш"]

SECTIONS = {
    "orientation": ["Orientation control", "視角控制", "视角控制", "視点の操作", "방향 제어", "Control de orientación",
                    "Ansichtssteuerung", "Contrôle de l'orientation", "Controllo dell'orientamento", "การควบคุมมุมมอง",
                    "Управление видом", "Controlo da orientação", "Керування видом"],
    "system": ["System functions", "系統功能", "系统功能", "システム機能", "시스템 기능", "Funciones del sistema",
               "Systemfunktionen", "Fonctions système", "Funzioni di sistema", "ฟังก์ชันระบบ",
               "Системные функции", "Funções do sistema", "Системні функції"],
    "editing": ["Object editing", "物件編輯", "对象编辑", "オブジェクトの編集", "개체 편집", "Edición de objetos",
                "Objektbearbeitung", "Édition d'objets", "Modifica degli oggetti", "การแก้ไขวัตถุ",
                "Редактирование объектов", "Edição de objetos", "Редагування об'єктів"],
}

ACTIONS = {
    "zoom_in": ["Zoom in the workspace", "放大工作區", "放大工作区", "作業領域を拡大", "작업 공간 확대", "Acercar el área de trabajo",
                "Arbeitsbereich vergrößern", "Zoom avant sur l'espace de travail", "Ingrandisci l'area di lavoro",
                "ขยายพื้นที่ทำงาน", "Приблизить рабочую область", "Aproximar a área de trabalho", "Наблизити робочу область"],
    "zoom_out": ["Zoom out the workspace", "縮小工作區", "缩小工作区", "作業領域を縮小", "작업 공간 축소", "Alejar el área de trabajo",
                 "Arbeitsbereich verkleinern", "Zoom arrière sur l'espace de travail", "Riduci l'area di lavoro",
                 "ย่อพื้นที่ทำงาน", "Отдалить рабочую область", "Afastar a área de trabalho", "Віддалити робочу область"],
    "orbit": ["Change workspace orientation", "變更工作區方向", "改变工作区方向", "作業領域の向きを変更", "작업 공간 방향 변경",
              "Cambiar la orientación del área", "Ausrichtung der Ansicht ändern", "Changer l'orientation de l'espace",
              "Cambia l'orientamento dell'area", "เปลี่ยนมุมมองพื้นที่ทำงาน", "Изменить ориентацию области",
              "Alterar a orientação da área", "Змінити орієнтацію області"],
    "pan": ["Move the workspace", "移動工作區", "移动工作区", "作業領域を移動", "작업 공간 이동", "Mover el área de trabajo",
            "Arbeitsbereich verschieben", "Déplacer l'espace de travail", "Sposta l'area di lavoro", "เลื่อนพื้นที่ทำงาน",
            "Переместить рабочую область", "Mover a área de trabalho", "Перемістити робочу область"],
    "new": ["New workspace", "新增工作區", "新建工作区", "新しい作業領域", "새 작업 공간", "Nueva área de trabajo",
            "Neuer Arbeitsbereich", "Nouvel espace de travail", "Nuova area di lavoro", "พื้นที่ทำงานใหม่",
            "Новая рабочая область", "Nova área de trabalho", "Нова робоча область"],
    "import": ["Import", "匯入", "导入", "インポート", "가져오기", "Importar", "Importieren", "Importer", "Importa", "นำเข้า",
               "Импорт", "Importar", "Імпорт"],
    "save": ["Save", "儲存", "保存", "保存", "저장", "Guardar", "Speichern", "Enregistrer", "Salva", "บันทึก",
             "Сохранить", "Guardar", "Зберегти"],
    "close": ["Close active window", "關閉使用中的視窗", "关闭当前窗口", "アクティブなウィンドウを閉じる", "활성 창 닫기",
              "Cerrar la ventana activa", "Aktives Fenster schließen", "Fermer la fenêtre active", "Chiudi la finestra attiva",
              "ปิดหน้าต่างที่ใช้งานอยู่", "Закрыть активное окно", "Fechar a janela ativa", "Закрити активне вікно"],
    "quit": ["Quit VOZazaro", "結束 VOZazaro", "退出 VOZazaro", "VOZazaro を終了", "VOZazaro 종료", "Salir de VOZazaro",
             "VOZazaro beenden", "Quitter VOZazaro", "Esci da VOZazaro", "ออกจาก VOZazaro", "Выйти из VOZazaro",
             "Sair do VOZazaro", "Вийти з VOZazaro"],
    "multi": ["Select multiple objects", "選取多個物件", "选择多个对象", "複数のオブジェクトを選択", "여러 개체 선택",
              "Seleccionar varios objetos", "Mehrere Objekte auswählen", "Sélectionner plusieurs objets",
              "Seleziona più oggetti", "เลือกหลายวัตถุ", "Выбрать несколько объектов", "Selecionar vários objetos",
              "Вибрати кілька об'єктів"],
    "all": ["Select all", "全選", "全选", "すべて選択", "모두 선택", "Seleccionar todo", "Alles auswählen", "Tout sélectionner",
            "Seleziona tutto", "เลือกทั้งหมด", "Выбрать все", "Selecionar tudo", "Вибрати все"],
    "move_h": ["Move the object horizontally", "水平移動物件", "水平移动对象", "オブジェクトを水平に移動", "개체를 수평으로 이동",
               "Mover el objeto en horizontal", "Objekt waagerecht verschieben", "Déplacer l'objet horizontalement",
               "Sposta l'oggetto in orizzontale", "ย้ายวัตถุในแนวนอน", "Переместить объект по горизонтали",
               "Mover o objeto na horizontal", "Перемістити об'єкт по горизонталі"],
    "move_v": ["Move the object vertically", "垂直移動物件", "垂直移动对象", "オブジェクトを垂直に移動", "개체를 수직으로 이동",
               "Mover el objeto en vertical", "Objekt senkrecht verschieben", "Déplacer l'objet verticalement",
               "Sposta l'oggetto in verticale", "ย้ายวัตถุในแนวตั้ง", "Переместить объект по вертикали",
               "Mover o objeto na vertical", "Перемістити об'єкт по вертикалі"],
    "land": ["Land object(s)", "物件落地", "对象落地", "オブジェクトを接地", "개체 바닥에 놓기", "Apoyar objeto(s)",
             "Objekt(e) absetzen", "Poser le(s) objet(s)", "Appoggia oggetto/i", "วางวัตถุลงบนฐาน", "Опустить объект(ы)",
             "Assentar objeto(s)", "Опустити об'єкт(и)"],
    "center": ["Center object(s)", "物件置中", "对象居中", "オブジェクトを中央へ", "개체 가운데 정렬", "Centrar objeto(s)",
               "Objekt(e) zentrieren", "Centrer le(s) objet(s)", "Centra oggetto/i", "จัดวัตถุไว้ตรงกลาง",
               "Центрировать объект(ы)", "Centrar objeto(s)", "Центрувати об'єкт(и)"],
    "inc": ["Increase the slider value", "增加滑桿數值", "增大滑块数值", "スライダーの値を上げる", "슬라이더 값 증가",
            "Aumentar el valor del control", "Reglerwert erhöhen", "Augmenter la valeur du curseur", "Aumenta il valore del cursore",
            "เพิ่มค่าแถบเลื่อน", "Увеличить значение ползунка", "Aumentar o valor do cursor", "Збільшити значення повзунка"],
    "dec": ["Decrease the slider value", "減少滑桿數值", "减小滑块数值", "スライダーの値を下げる", "슬라이더 값 감소",
            "Reducir el valor del control", "Reglerwert verringern", "Diminuer la valeur du curseur", "Diminuisci il valore del cursore",
            "ลดค่าแถบเลื่อน", "Уменьшить значение ползунка", "Diminuir o valor do cursor", "Зменшити значення повзунка"],
    "max": ["Set the slider value to maximum", "滑桿設為最大值", "滑块设为最大值", "スライダーを最大値に", "슬라이더를 최대값으로",
            "Control al valor máximo", "Regler auf Maximum setzen", "Curseur à la valeur maximale", "Cursore al valore massimo",
            "ตั้งแถบเลื่อนเป็นค่าสูงสุด", "Ползунок на максимум", "Cursor no valor máximo", "Повзунок на максимум"],
    "min": ["Set the slider value to minimum", "滑桿設為最小值", "滑块设为最小值", "スライダーを最小値に", "슬라이더를 최소값으로",
            "Control al valor mínimo", "Regler auf Minimum setzen", "Curseur à la valeur minimale", "Cursore al valore minimo",
            "ตั้งแถบเลื่อนเป็นค่าต่ำสุด", "Ползунок на минимум", "Cursor no valor mínimo", "Повзунок на мінімум"],
    "reset": ["Reset object(s)", "重設物件", "重置对象", "オブジェクトをリセット", "개체 초기화", "Restablecer objeto(s)",
              "Objekt(e) zurücksetzen", "Réinitialiser le(s) objet(s)", "Ripristina oggetto/i", "รีเซ็ตวัตถุ",
              "Сбросить объект(ы)", "Repor objeto(s)", "Скинути об'єкт(и)"],
    "copy": ["Copy", "複製", "复制", "コピー", "복사", "Copiar", "Kopieren", "Copier", "Copia", "คัดลอก", "Копировать",
             "Copiar", "Копіювати"],
    "paste": ["Paste", "貼上", "粘贴", "貼り付け", "붙여넣기", "Pegar", "Einfügen", "Coller", "Incolla", "วาง", "Вставить",
              "Colar", "Вставити"],
    "duplicate": ["Duplicate", "再製", "再制", "複製", "복제", "Duplicar", "Duplizieren", "Dupliquer", "Duplica", "ทำสำเนา",
                  "Дублировать", "Duplicar", "Дублювати"],
    "remove": ["Remove object(s)", "移除物件", "移除对象", "オブジェクトを削除", "개체 제거", "Eliminar objeto(s)",
               "Objekt(e) entfernen", "Supprimer le(s) objet(s)", "Rimuovi oggetto/i", "ลบวัตถุ", "Удалить объект(ы)",
               "Remover objeto(s)", "Видалити об'єкт(и)"],
    "print": ["Prepare / Print", "準備 / 列印", "准备 / 打印", "準備 / 印刷", "준비 / 출력", "Preparar / Imprimir",
              "Vorbereiten / Drucken", "Préparer / Imprimer", "Prepara / Stampa", "เตรียม / พิมพ์", "Подготовить / Печать",
              "Preparar / Imprimir", "Підготувати / Друк"],
}

# Rows of the map: section, input, action. An input is a list of key caps
# ("+" joins them), or a mouse gesture: "wheel-up", "wheel-down", "right-drag",
# "middle-drag", "left-drag", "left-click", "left-drag-v".
ROWS = [
    ("orientation", ["wheel-up", "|", "Ctrl", "+"], "zoom_in"),
    ("orientation", ["wheel-down", "|", "Ctrl", "-"], "zoom_out"),
    ("orientation", ["right-drag"], "orbit"),
    ("orientation", ["middle-drag"], "pan"),
    ("orientation", ["Ctrl", "left-drag"], "pan"),
    ("system", ["Ctrl", "N"], "new"),
    ("system", ["Ctrl", "I"], "import"),
    ("system", ["Ctrl", "S"], "save"),
    ("system", ["Esc"], "close"),
    ("system", ["Ctrl", "Q"], "quit"),
    ("system", ["Alt", "F4"], "quit"),
    ("editing", ["Shift", "left-click"], "multi"),
    ("editing", ["Ctrl", "A"], "all"),
    ("editing", ["left-drag"], "move_h"),
    ("editing", ["Alt", "left-drag-v"], "move_v"),
    ("editing", ["Alt", "L"], "land"),
    ("editing", ["Alt", "C"], "center"),
    ("editing", ["→", "|", "↑"], "inc"),
    ("editing", ["←", "|", "↓"], "dec"),
    ("editing", ["End"], "max"),
    ("editing", ["Home"], "min"),
    ("editing", ["Alt", "R"], "reset"),
    ("editing", ["Ctrl", "C"], "copy"),
    ("editing", ["Ctrl", "V"], "paste"),
    ("editing", ["Ctrl", "D"], "duplicate"),
    ("editing", ["Del"], "remove"),
    ("editing", ["Ctrl", "P"], "print"),
]
