<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Japanese</translation>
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
        <translation>カスタマーサービス電話：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>カスタマーサービスサイト：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>加熱エラー。
プリンターの電源を切り、サービスセンターにお問い合わせください。
エラーコード: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>加熱エラー。
プリンターの電源を切り、サービスセンターにお問い合わせください。
エラーコード: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>加熱エラー。
プリンターの電源を切り、サービスセンターにお問い合わせください。
エラーコード: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>加熱エラー。
プリンターの電源を切り、サービスセンターにお問い合わせください。
エラーコード: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>加熱エラー。
プリンターの電源を切り、サービスセンターにお問い合わせください。
エラーコード: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>加熱エラー。
プリンターの電源を切り、サービスセンターにお問い合わせください。
エラーコード: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>カートリッジ 1 のエラー
カートリッジを取り外して、もう一度取り付けてください。
エラーが続く場合は、サービスセンターにお問い合わせください。
エラーコード: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>カートリッジ 2 のエラー
カートリッジを取り外して、もう一度取り付けてください。
エラーが続く場合は、サービスセンターにお問い合わせください。
エラーコード: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>カートリッジ 1 のエラー
カートリッジを取り外して、もう一度取り付けてください。
エラーが続く場合は、サービスセンターにお問い合わせください。
エラーコード: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>カートリッジ 2 のエラー
カートリッジを取り外して、もう一度取り付けてください。
エラーが続く場合は、サービスセンターにお問い合わせください。
エラーコード: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>カートリッジ 1 が見つかりません。カートリッジを取り付けてください。
エラーコード: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>カートリッジ 2 が見つかりません。カートリッジを取り付けてください。
エラーコード: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>カートリッジ 1 にフィラメントが残っていません。印刷前にカートリッジ 1 を交換してください。
エラーコード: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>カートリッジ 2 にフィラメントが残っていません。印刷前にカートリッジ 2 を交換してください。
エラーコード: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>プリンターのモーターエラー（X 軸）
エラーが続く場合は、サービスセンターにお問い合わせください。
エラーコード: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>プリンターのモーターエラー（Y 軸）
エラーが続く場合は、サービスセンターにお問い合わせください。
エラーコード: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>プリンターのモーターエラー（Z 軸）
エラーが続く場合は、サービスセンターにお問い合わせください。
エラーコード: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>メモリエラー。サービスセンターにお問い合わせください。
エラーコード: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>プリンターの上部カバーが開いています。上部カバーを閉じてください。</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>プリンターの前面扉が開いています。前面扉を閉じてください。</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>フラッシュメモリの読み書きができません。
エラーコード: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>エクストルーダーのメモリの読み書きができません。
エラーコード: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>非対応のエクストルーダーモジュール
プリンターの電源を切り、対応するエクストルーダーモジュールを取り付けてから再起動してください。
エラーが続く場合は、サービスセンターにお問い合わせください。
エラーコード: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>プリンターエラー。
エラーコード: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>ファームウェアの更新エラー。
しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>フィラメントが詰まりました。エクストルーダー 1 を確認し、ノズルを掃除してください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>フィラメントが詰まりました。エクストルーダー 2 を確認し、ノズルを掃除してください。</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>ストレージエラー。
プリンターの電源を切り、サービスセンターにお問い合わせください。
エラーコード: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>カートリッジ 1 が正しく取り付けられていません。
プリンターでカートリッジ 1 を取り付け直してください（&quot;Unload Filament&quot; の後に &quot;Load Filament&quot;）。
エラーが続く場合は、サービスセンターにお問い合わせください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>カートリッジ 2 が正しく取り付けられていません。
プリンターでカートリッジ 2 を取り付け直してください（&quot;Unload Filament&quot; の後に &quot;Load Filament&quot;）。
エラーが続く場合は、サービスセンターにお問い合わせください。</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>このファイルを印刷できる機種：</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>メモリエラー。ジョブをキャンセルしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>SD カードが見つからないため、印刷ジョブはキャンセルされました。
プリンター付属の SD カードを挿入して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>カートリッジ 1 が残りわずかです。新しいカートリッジがあれば交換してください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>カートリッジ 2 が残りわずかです。新しいカートリッジがあれば交換してください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>カートリッジ 1 が無効か破損しています。カートリッジ 1 を交換してください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>カートリッジ 2 が無効か破損しています。カートリッジ 2 を交換してください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>カートリッジ 1 のフィラメントが残りわずかです。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>カートリッジ 2 のフィラメントが残りわずかです。</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>カートリッジ 1 にフィラメントが残っていません。すぐにカートリッジ 1 を交換してください。</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>カートリッジ 2 にフィラメントが残っていません。すぐにカートリッジ 2 を交換してください。</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>WiFi Box でエラーが検出されました。続行する前に VOZazaro と WiFi Box の両方を再起動してください。</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>ファンの加熱がタイムアウトしました。
エラーコード: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>ファンの加熱温度が異常です。
エラーコード: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>プリンターのファームウェアを更新しています。
今はプリンターの電源を切らないでください。</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>問題 0033 については、ユーザーガイドおよび www.vozazaro.example を参照してください</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>スキャン中です。現在のジョブが終わってから、もう一度お試しください。</translation>
    </message>
</context>
</TS>
