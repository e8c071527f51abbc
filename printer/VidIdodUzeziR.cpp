#include "printer/VidIdodUzeziR.h"

#include "printer/ListenThread.h"
#include "printer/PrinterInfo.h"

#include <QTimer>

VidIdodUzeziR::VidIdodUzeziR(QWidget *parent)
    : QWidget(parent)
    , printerInfo(std::make_unique<PrinterInfo>())
    , pollTimer(new QTimer(this))
{
    connect(pollTimer, &QTimer::timeout, this, &VidIdodUzeziR::pollTick);
}

VidIdodUzeziR::~VidIdodUzeziR()
{
    if (pollPass)
        pollPass->wait();
}

void VidIdodUzeziR::startPolling()
{
    pollTimer->start(5000);
}

void VidIdodUzeziR::stopPolling()
{
    pollTimer->stop();
}

bool VidIdodUzeziR::isPolling() const
{
    return pollTimer->isActive();
}

void VidIdodUzeziR::pollTick()
{
    if (pollPass)
        return;   // the last pass has not answered yet
    pollPass = new ListenThread(this);
    connect(pollPass, &QThread::finished, this, [this] {
        pollPass->deleteLater();
        pollPass = nullptr;
        if (refreshEnabled)
            printerInfo->updatePrinterInfo();
    });
    pollPass->start();
}

void VidIdodUzeziR::setMainWindowGeometry(int width, int height, float x, float y)
{
    mainWindowGeometry = QRectF(x, y, width, height);
}

// The dashboard has no pop-up pages yet; nothing to hide.
void VidIdodUzeziR::hideAllPages() {}
