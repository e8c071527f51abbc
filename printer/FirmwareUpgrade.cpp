#include "printer/FirmwareUpgrade.h"

#include "printer/PageFrame.h"

FirmwareUpgrade::FirmwareUpgrade(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Update", [](QWidget *page) { emit static_cast<FirmwareUpgrade *>(page)->leaveFWUpgrade(); });
}

void FirmwareUpgrade::refreshFirmwareInfo() {}

int FirmwareUpgrade::prepareBundledFirmware()
{
    return 0;
}

bool FirmwareUpgrade::matchesAppVersion() const
{
    return false;
}
