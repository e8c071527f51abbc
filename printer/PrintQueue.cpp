#include "printer/PrintQueue.h"

#include "printer/PageFrame.h"

PrintQueue::PrintQueue(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Print Queue", [](QWidget *page) { emit static_cast<PrintQueue *>(page)->leavePrintQueue(); });
}

void PrintQueue::RefreshList(int mode)
{
    lastRefreshMode = mode;
}
