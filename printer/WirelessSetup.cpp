#include "printer/WirelessSetup.h"

#include "printer/PageFrame.h"

WirelessSetup::WirelessSetup(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Wireless");
}

void WirelessSetup::openFromDashboard(int mode)
{
    connectionMode = mode;
}
