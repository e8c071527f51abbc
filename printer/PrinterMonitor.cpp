#include "printer/PrinterMonitor.h"

#include "printer/PageFrame.h"

PrinterMonitor::PrinterMonitor(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Monitor", [](QWidget *page) { emit static_cast<PrinterMonitor *>(page)->leavePrinterMonitor(); });
}

void PrinterMonitor::openFromDashboard() {}
