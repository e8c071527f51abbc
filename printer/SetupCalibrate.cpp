#include "printer/SetupCalibrate.h"

#include "printer/PageFrame.h"

SetupCalibrate::SetupCalibrate(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Calibrate");
}

void SetupCalibrate::openFromDashboard() {}
