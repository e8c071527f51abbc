<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Traditional</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Something Wrong</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Telephone :</source>
        <translation>客服專線：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>客服網站：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>加熱錯誤。
請關閉印表機並聯絡服務中心尋求支援。
錯誤代碼: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>加熱錯誤。
請關閉印表機並聯絡服務中心尋求支援。
錯誤代碼: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>加熱錯誤。
請關閉印表機並聯絡服務中心尋求支援。
錯誤代碼: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>加熱錯誤。
請關閉印表機並聯絡服務中心尋求支援。
錯誤代碼: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>加熱錯誤。
請關閉印表機並聯絡服務中心尋求支援。
錯誤代碼: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>加熱錯誤。
請關閉印表機並聯絡服務中心尋求支援。
錯誤代碼: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>線材匣 1 錯誤
請取出線材匣並重新安裝。
若錯誤仍然存在，請聯絡服務中心尋求支援。
錯誤代碼: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>線材匣 2 錯誤
請取出線材匣並重新安裝。
若錯誤仍然存在，請聯絡服務中心尋求支援。
錯誤代碼: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>線材匣 1 錯誤
請取出線材匣並重新安裝。
若錯誤仍然存在，請聯絡服務中心尋求支援。
錯誤代碼: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>線材匣 2 錯誤
請取出線材匣並重新安裝。
若錯誤仍然存在，請聯絡服務中心尋求支援。
錯誤代碼: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>找不到線材匣 1。請安裝線材匣。
錯誤代碼: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>找不到線材匣 2。請安裝線材匣。
錯誤代碼: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>線材匣 1 已無線材。請在列印前更換線材匣 1。
錯誤代碼: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>線材匣 2 已無線材。請在列印前更換線材匣 2。
錯誤代碼: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>印表機馬達錯誤（X 軸）
若錯誤仍然存在，請聯絡服務中心尋求支援。
錯誤代碼: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>印表機馬達錯誤（Y 軸）
若錯誤仍然存在，請聯絡服務中心尋求支援。
錯誤代碼: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>印表機馬達錯誤（Z 軸）
若錯誤仍然存在，請聯絡服務中心尋求支援。
錯誤代碼: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>記憶體錯誤。請聯絡服務中心尋求支援。
錯誤代碼: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>印表機上蓋已開啟。請關閉上蓋。</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>印表機前門已開啟。請關閉前門。</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>無法讀寫快閃記憶體。
錯誤代碼: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>無法讀寫噴頭中的記憶體。
錯誤代碼: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>噴頭模組不相容
請關閉印表機，重新安裝相容的噴頭模組，然後重新啟動印表機。
若錯誤仍然存在，請聯絡服務中心。
錯誤代碼: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>印表機錯誤。
錯誤代碼: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>韌體更新錯誤。
請稍後再試。</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>線材卡住！請檢查噴頭 1 並清潔噴嘴。</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>線材卡住！請檢查噴頭 2 並清潔噴嘴。</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>儲存裝置錯誤。
請關閉印表機並聯絡服務中心尋求支援。
錯誤代碼: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>線材匣 1 未正確安裝。
請在印表機上重新安裝線材匣 1（先 &quot;Unload Filament&quot; 再 &quot;Load Filament&quot;）。
若錯誤仍然存在，請聯絡服務中心尋求進一步支援。</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>線材匣 2 未正確安裝。
請在印表機上重新安裝線材匣 2（先 &quot;Unload Filament&quot; 再 &quot;Load Filament&quot;）。
若錯誤仍然存在，請聯絡服務中心尋求進一步支援。</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>可列印此檔案的機型：</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>記憶體錯誤，請取消工作後再試一次。</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>找不到 SD 卡，列印工作已取消。
請插入印表機隨附的 SD 卡後再試一次。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>線材匣 1 即將用完，如有新線材匣請更換。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>線材匣 2 即將用完，如有新線材匣請更換。</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>線材匣 1 無效或已損壞。請更換線材匣 1。</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>線材匣 2 無效或已損壞。請更換線材匣 2。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>線材匣 1 線材不足。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>線材匣 2 線材不足。</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>線材匣 1 已無線材。請立即更換線材匣 1。</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>線材匣 2 已無線材。請立即更換線材匣 2。</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>偵測到 WiFi Box 發生錯誤。請重新啟動 VOZazaro 與 WiFi Box 後再繼續。</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>風扇加熱逾時。
錯誤代碼: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>風扇加熱溫度異常。
錯誤代碼: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>正在更新印表機韌體。
請勿在此時關閉印表機電源！</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>問題 0033 請參閱使用者指南及 www.vozazaro.example</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>正在掃描，請在目前工作完成後再試一次。</translation>
    </message>
</context>
</TS>
