<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DashboardError</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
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
        <translation>客服热线：</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>客服网站：</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER</source>
        <translation>加热错误。
请关闭打印机并联系服务中心获取支持。
错误代码: 0011</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_TIMER1</source>
        <translation>加热错误。
请关闭打印机并联系服务中心获取支持。
错误代码: 0012</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_TIMER</source>
        <translation>加热错误。
请关闭打印机并联系服务中心获取支持。
错误代码: 0003</translation>
    </message>
    <message>
        <source>M_THERMAL_BED_OUT_CONTROL</source>
        <translation>加热错误。
请关闭打印机并联系服务中心获取支持。
错误代码: 0013</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL</source>
        <translation>加热错误。
请关闭打印机并联系服务中心获取支持。
错误代码: 0014</translation>
    </message>
    <message>
        <source>M_THERMAL_HEATER_OUT_CONTROL1</source>
        <translation>加热错误。
请关闭打印机并联系服务中心获取支持。
错误代码: 0015</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR</source>
        <translation>耗材盒 1 错误
请取出耗材盒并重新安装。
如果错误仍然存在，请联系服务中心获取支持。
错误代码: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_WRITE_ERROR1</source>
        <translation>耗材盒 2 错误
请取出耗材盒并重新安装。
如果错误仍然存在，请联系服务中心获取支持。
错误代码: 0007</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR</source>
        <translation>耗材盒 1 错误
请取出耗材盒并重新安装。
如果错误仍然存在，请联系服务中心获取支持。
错误代码: 0008</translation>
    </message>
    <message>
        <source>M_EEPROM_READ_ERROR1</source>
        <translation>耗材盒 2 错误
请取出耗材盒并重新安装。
如果错误仍然存在，请联系服务中心获取支持。
错误代码: 0008</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>找不到耗材盒 1。请安装耗材盒。
错误代码: 0028</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>找不到耗材盒 2。请安装耗材盒。
错误代码: 0028</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY</source>
        <translation>耗材盒 1 中已无耗材。请在打印前更换耗材盒 1。
错误代码: 0029</translation>
    </message>
    <message>
        <source>M_CASSETTE_EMPTY1</source>
        <translation>耗材盒 2 中已无耗材。请在打印前更换耗材盒 2。
错误代码: 0029</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_X_AXIS</source>
        <translation>打印机电机错误（X 轴）
如果错误仍然存在，请联系服务中心获取支持。
错误代码: 0030</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Y_AXIS</source>
        <translation>打印机电机错误（Y 轴）
如果错误仍然存在，请联系服务中心获取支持。
错误代码: 0031</translation>
    </message>
    <message>
        <source>M_MACHINE_ERROR_Z_AXIS</source>
        <translation>打印机电机错误（Z 轴）
如果错误仍然存在，请联系服务中心获取支持。
错误代码: 0032</translation>
    </message>
    <message>
        <source>M_FLASHMEMORY_ERROR</source>
        <translation>存储器错误。请联系服务中心获取支持。
错误代码: 0050</translation>
    </message>
    <message>
        <source>M_TOP_DOOR_OPEN</source>
        <translation>打印机顶盖已打开。请关闭顶盖。</translation>
    </message>
    <message>
        <source>M_FRONT_DOOR_OPEN</source>
        <translation>打印机前门已打开。请关闭前门。</translation>
    </message>
    <message>
        <source>L_ERROR_FLASH_RAM</source>
        <translation>无法读写闪存。
错误代码: 0051</translation>
    </message>
    <message>
        <source>L_ERROR_NOZZLE_EEPROM</source>
        <translation>无法读写喷头中的存储器。
错误代码: 0052</translation>
    </message>
    <message>
        <source>L_40W35W_NOZZLE_EEPROM</source>
        <translation>喷头模块不兼容
请关闭打印机，重新安装兼容的喷头模块，然后重新启动打印机。
如果错误仍然存在，请联系服务中心。
错误代码: 0054</translation>
    </message>
    <message>
        <source>M_PC_COMMUNICATION_ERROR</source>
        <translation>打印机错误。
错误代码: 0201</translation>
    </message>
    <message>
        <source>M_FW_UPDATE_ERROR</source>
        <translation>固件更新错误。
请稍后重试。</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM</source>
        <translation>耗材堵塞！请检查喷头 1 并清洁喷嘴。</translation>
    </message>
    <message>
        <source>M_FILAMENT_JAM1</source>
        <translation>耗材堵塞！请检查喷头 2 并清洁喷嘴。</translation>
    </message>
    <message>
        <source>M_SD_ERROR</source>
        <translation>存储错误。
请关闭打印机并联系服务中心获取支持。
错误代码: 0040</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT</source>
        <translation>耗材盒 1 未正确安装。
请在打印机上重新安装耗材盒 1（先 &quot;Unload Filament&quot; 再 &quot;Load Filament&quot;）。
如果错误仍然存在，请联系服务中心获取进一步支持。</translation>
    </message>
    <message>
        <source>M_FILAMENT_OUT1</source>
        <translation>耗材盒 2 未正确安装。
请在打印机上重新安装耗材盒 2（先 &quot;Unload Filament&quot; 再 &quot;Load Filament&quot;）。
如果错误仍然存在，请联系服务中心获取进一步支持。</translation>
    </message>
    <message>
        <source>L_PRINTABLE_PRINTER</source>
        <translation>可打印此文件的机型：</translation>
    </message>
    <message>
        <source>L_SD_CARD_ERROR</source>
        <translation>存储器错误，请取消任务后重试。</translation>
    </message>
    <message>
        <source>L_ERROR_SD_CARD</source>
        <translation>未找到 SD 卡，打印任务已取消。
请插入打印机随附的 SD 卡后重试。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY</source>
        <translation>耗材盒 1 即将用完，如有新耗材盒请更换。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW_TO_EMPTY1</source>
        <translation>耗材盒 2 即将用完，如有新耗材盒请更换。</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG</source>
        <translation>耗材盒 1 无效或已损坏。请更换耗材盒 1。</translation>
    </message>
    <message>
        <source>M_FILAMENT_WRONG1</source>
        <translation>耗材盒 2 无效或已损坏。请更换耗材盒 2。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW</source>
        <translation>耗材盒 1 耗材不足。</translation>
    </message>
    <message>
        <source>M_FILAMENT_LOW1</source>
        <translation>耗材盒 2 耗材不足。</translation>
    </message>
    <message>
        <source>M_FILAMENT_END</source>
        <translation>耗材盒 1 中已无耗材。请立即更换耗材盒 1。</translation>
    </message>
    <message>
        <source>M_FILAMENT_END1</source>
        <translation>耗材盒 2 中已无耗材。请立即更换耗材盒 2。</translation>
    </message>
    <message>
        <source>We have detected an error with the WiFi Box. Please restart both VOZuveza and the WiFi Box before proceeding.</source>
        <translation>检测到 WiFi Box 出错。请重新启动 VOZazaro 和 WiFi Box 后再继续。</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATING_TIMEOUT</source>
        <translation>风扇加热超时。
错误代码: 0016</translation>
    </message>
    <message>
        <source>M_WARM_FAN_HEATER_OUT_OF_CONTROL</source>
        <translation>风扇加热温度异常。
错误代码: 0017</translation>
    </message>
    <message>
        <source>L_UPGRADE_FW_POWER_OFF</source>
        <translation>正在更新打印机固件。
请勿在此时关闭打印机电源！</translation>
    </message>
    <message>
        <source>L_MACHINE_SCANNER_ERROR</source>
        <translation>问题 0033 请参阅用户指南及 www.vozazaro.example</translation>
    </message>
    <message>
        <source>L_SCANNER_BUSY</source>
        <translation>正在扫描，请在当前任务完成后重试。</translation>
    </message>
</context>
</TS>
