#include "printer/SetupZOffset.h"

#include "printer/PageFrame.h"

SetupZOffset::SetupZOffset(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Z-Offset");
}

void SetupZOffset::openFromDashboard() {}
