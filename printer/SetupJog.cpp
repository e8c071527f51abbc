#include "printer/SetupJog.h"

#include "printer/PageFrame.h"

SetupJog::SetupJog(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Jog Mode");
}

void SetupJog::openFromDashboard() {}
