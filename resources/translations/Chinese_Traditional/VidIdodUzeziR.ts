<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>工作完成</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>(預估)剩餘時間:</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>錯誤詳情</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>返回儀表板</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>暫停超過3分鐘將取消工作。</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>清潔噴頭</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>進料</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>退料</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>手動模式</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Z軸偏移</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>噴頭</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>線材</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>疑難排解</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>熱床</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>噴頭1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>線材1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>監控</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>噴頭2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔體</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>線材2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>列印佇列</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>印表機已離線,該怎麼辦?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>請確認印表機已開機並連接到電腦。</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>為什麼印表機離線?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>請取出成品並按下印表機上的按鈕。</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>「接下來呢?」</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>了解如何提升列印品質。</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>更多技巧</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>線上圖庫</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>在線上尋找更多3D模型。</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>偵測到印表機發生錯誤。請重新啟動 VOZazaro 與印表機後再繼續。</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>仍有問題?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>需要協助</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>仍無法解決?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>客服專線:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>錯誤代碼:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>新增 WiFi Box (AP 模式)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>未連接印表機</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>就緒...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>加熱中</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印中</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>印表機冷卻中</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>冷卻完成</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>正在開始列印</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>列印結束</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>已完成...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>列印已取消</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>發生問題...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>正在更新印表機韌體...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>印表機發生未知錯誤(例如 USB 可能曾短暫中斷),建議在下一個工作前重新啟動印表機。</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>計算中</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>校正中</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>偵測中...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>已連接到 WiFi Box,但它未連接印表機。請檢查 WiFi Box 是否已透過 USB 連接印表機。</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>印表機忙碌中,請稍後再試。</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>印表機未確認此要求。請檢查印表機後再試一次。</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>未設定圖庫位址。</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>未設定支援網站位址。</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/zh-tw/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/zh-tw/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
</TS>
