<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>列印此檔案需要更換噴嘴（直徑 %1mm）。</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>不相符</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>線材匣 1 線材不足。(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>線材匣 2 線材不足。(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
線材匣 2 線材不足。(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>墨水不足，請更換 (%1) 墨水匣。</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>此檔案似乎是以舊版 DEZadiderar 軟體準備的，可能影響列印品質。建議更新至最新版本並重新切片此檔案，以確保最佳列印品質。</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>剩餘墨水可能不足以完成列印。繼續列印可能影響色彩品質</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>正在傳輸物件...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>使用第三方線材時，列印品質可能有所不同</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>您使用的噴嘴類型似乎與此檔案不同，可能影響列印品質。 是否繼續列印？ 
設定的噴嘴類型：(%1) 
目前噴嘴類型：(%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>您使用的噴嘴類型似乎與此檔案不同，可能影響列印品質。
設定的噴嘴類型：(%1) 
目前噴嘴類型：(%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>沒有適合列印此檔案的材料。（已安裝：%1；需要：%2）</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>偵測不到已裝入的線材，請在列印前裝入線材。</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>找不到線材匣 1，請安裝。</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>找不到線材匣 2，請安裝。  
錯誤代碼:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>您的設定不適用於已安裝的材料。</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>繼續列印可能導致非預期的結果或損壞印表機。</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>您最近安裝了 %1 線材匣。</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>列印前請更換噴嘴並校正印表機。</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>為節省材料成本，建議此列印檔案使用一般 PLA。</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>無法連線到印表機。請檢查印表機是否已開機並已連線，然後重試。</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>傳送檔案時印表機停止回應。請檢查印表機是否已開機並已連線，然後重試。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>傳送檔案時與印表機的連線已中斷。請檢查印表機是否已開機並已連線，然後重試。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>整個檔案傳送完畢後與印表機的連線已中斷。印表機可能已收到檔案並開始列印：再次列印前請先檢查印表機。</translation>
    </message>
</context>
</TS>
