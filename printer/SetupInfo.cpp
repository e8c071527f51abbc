#include "printer/SetupInfo.h"

#include "printer/PageFrame.h"

SetupInfo::SetupInfo(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Info");
}

void SetupInfo::openFromDashboard(int mode)
{
    connectionMode = mode;
}
