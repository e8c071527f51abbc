<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>打印此文件需要更换喷嘴（直径 %1mm）。</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>不匹配</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>耗材盒 1 耗材不足。(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>耗材盒 2 耗材不足。(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
耗材盒 2 耗材不足。(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>墨水不足，请更换 (%1) 墨盒。</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>此文件似乎是用旧版 DEZadiderar 软件准备的，可能影响打印质量。建议更新到最新版本并重新切片此文件，以确保最佳打印质量。</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>剩余墨水可能不足以完成打印。继续打印可能影响色彩质量</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>正在传输对象...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>使用第三方耗材时，打印质量可能有所不同</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>您使用的喷嘴类型似乎与此文件不同，可能影响打印质量。 是否继续打印？ 
设置的喷嘴类型：(%1) 
当前喷嘴类型：(%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>您使用的喷嘴类型似乎与此文件不同，可能影响打印质量。
设置的喷嘴类型：(%1) 
当前喷嘴类型：(%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>没有适合打印此文件的材料。（已安装：%1；需要：%2）</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>未检测到已装入的耗材，请在打印前装入耗材。</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>找不到耗材盒 1，请安装。</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>找不到耗材盒 2，请安装。  
错误代码:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>您的设置不适用于已安装的材料。</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>继续打印可能导致意外结果或损坏打印机。</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>您最近安装了 %1 耗材盒。</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>打印前请更换喷嘴并校准打印机。</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>为节省材料成本，建议此打印文件使用普通 PLA。</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>无法连接到打印机。请检查打印机是否已开机并已连接，然后重试。</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>发送文件时打印机停止响应。请检查打印机是否已开机并已连接，然后重试。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>发送文件时与打印机的连接已断开。请检查打印机是否已开机并已连接，然后重试。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>整个文件发送完毕后与打印机的连接已断开。打印机可能已收到文件并开始打印：再次打印前请先检查打印机。</translation>
    </message>
</context>
</TS>
