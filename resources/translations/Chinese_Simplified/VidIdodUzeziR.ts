<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>Chinese_Simplified</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>工作完成</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>(预估)剩余时间:</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>错误详情</translation>
    </message>
    <message>
        <source>Back to Dashboard</source>
        <translation>返回仪表板</translation>
    </message>
    <message>
        <source>Job will be cancelled if paused over 3 minutes.</source>
        <translation>暂停超过3分钟将取消工作。</translation>
    </message>
    <message>
        <source>Clean Nozzle</source>
        <translation>清洁喷头</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Load Filament</source>
        <translation>进料</translation>
    </message>
    <message>
        <source>Unload Filament</source>
        <translation>退料</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Z-Offset</source>
        <translation>Z轴偏移</translation>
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
        <translation>无线</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>喷头</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>线材</translation>
    </message>
    <message>
        <source>WiFi Box</source>
        <translation>WiFi Box</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING</source>
        <translation>故障排除</translation>
    </message>
    <message>
        <source>Heated Bed</source>
        <translation>热床</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>喷头1</translation>
    </message>
    <message>
        <source>Filament1</source>
        <translation>线材1</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>喷头2</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔体</translation>
    </message>
    <message>
        <source>Filament2</source>
        <translation>线材2</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>打印队列</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Your printer is offline. What now?</source>
        <translation>打印机已离线,该怎么办?</translation>
    </message>
    <message>
        <source>Make sure your printer is powered on and connected to a computer.</source>
        <translation>请确认打印机已开机并连接到计算机。</translation>
    </message>
    <message>
        <source>Why is my printer offline?</source>
        <translation>为什么打印机离线?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>请取出成品并按下打印机上的按钮。</translation>
    </message>
    <message>
        <source>"What's next?"</source>
        <translation>“接下来呢?”</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>了解如何提升打印质量。</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>更多技巧</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>在线图库</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>在线寻找更多3D模型。</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>检测到打印机发生错误。请重新启动 VOZazaro 和打印机后再继续。</translation>
    </message>
    <message>
        <source>Still having issues?</source>
        <translation>仍有问题?</translation>
    </message>
    <message>
        <source>NEED HELP</source>
        <translation>需要帮助</translation>
    </message>
    <message>
        <source>Still unable to fix it?</source>
        <translation>仍无法解决?</translation>
    </message>
    <message>
        <source>CONTACT US</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Customer Service:</source>
        <translation>客服热线:</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>错误代码:</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>添加 WiFi Box (AP 模式)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>未连接打印机</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>就绪...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>加热中</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印中</translation>
    </message>
    <message>
        <source>Printer Cooling</source>
        <translation>打印机冷却中</translation>
    </message>
    <message>
        <source>Printer Cooling Done</source>
        <translation>冷却完成</translation>
    </message>
    <message>
        <source>Initiating printing operation</source>
        <translation>正在开始打印</translation>
    </message>
    <message>
        <source>Printing Finish</source>
        <translation>打印结束</translation>
    </message>
    <message>
        <source>Completed...</source>
        <translation>已完成...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Printing Cancel</source>
        <translation>打印已取消</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Something is wrong...</source>
        <translation>出现问题...</translation>
    </message>
    <message>
        <source>Updating printer firmware...</source>
        <translation>正在更新打印机固件...</translation>
    </message>
    <message>
        <source>The printer encountered an unknown error (for example, the USB may have been momentarily disconnected), we recommend you restart the printer before its next task.</source>
        <translation>打印机发生未知错误(例如 USB 可能曾短暂断开),建议在下一个任务前重新启动打印机。</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>计算中</translation>
    </message>
    <message>
        <source>Calibrating</source>
        <translation>校准中</translation>
    </message>
    <message>
        <source>Detecting...</source>
        <translation>检测中...</translation>
    </message>
    <message>
        <source>You are connected to the WiFi box, but it is not connected to a printer. Check to see if the WiFi box is connected via USB to your printer.</source>
        <translation>已连接到 WiFi Box,但它未连接打印机。请检查 WiFi Box 是否已通过 USB 连接打印机。</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>打印机忙碌中,请稍后再试。</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>打印机未确认此请求。请检查打印机后再试一次。</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>未设置图库地址。</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>未设置支持网站地址。</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/zh-cn/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/zh-cn/</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
</TS>
