#include "printer/ExtruderInfo.h"

#include "printer/PageFrame.h"

ExtruderInfo::ExtruderInfo(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Info");
}

void ExtruderInfo::showExtruder(int extruder)
{
    shownExtruder = extruder;
}
