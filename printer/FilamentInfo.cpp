#include "printer/FilamentInfo.h"

#include "printer/PageFrame.h"

FilamentInfo::FilamentInfo(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Info");
}

void FilamentInfo::showSlot(int slot)
{
    shownSlot = slot;
}
