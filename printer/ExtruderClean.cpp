#include "printer/ExtruderClean.h"

#include "printer/PageFrame.h"

ExtruderClean::ExtruderClean(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Clean Nozzle");
}

void ExtruderClean::openFromDashboard() {}
