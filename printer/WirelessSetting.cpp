#include "printer/WirelessSetting.h"

#include "printer/PageFrame.h"

WirelessSetting::WirelessSetting(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Wireless");
}

void WirelessSetting::listDeviceAccessPoints() {}

void WirelessSetting::refreshBoxInfo() {}
