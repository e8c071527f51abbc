#include "printer/SetupOthers.h"

#include "printer/PageFrame.h"

SetupOthers::SetupOthers(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Others");
}

void SetupOthers::openFromDashboard() {}
