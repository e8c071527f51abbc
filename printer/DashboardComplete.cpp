#include "printer/DashboardComplete.h"

#include "printer/PageFrame.h"

DashboardComplete::DashboardComplete(QWidget *parent)
    : QWidget(parent)
{
    voz::buildPageFrame(this, "Job Completed");
}

void DashboardComplete::setPrinterImage(QString models)
{
    printerModels = models;
}
