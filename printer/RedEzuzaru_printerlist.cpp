// The main window's printer list and printer selection.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"

#include <QListWidget>

void RedEzuzaru::showPrinterList()
{
    printerListWidget->clear();
    printerListWidget2->clear();
}

void RedEzuzaru::selectPrinterByName(QString modelCode)
{
    for (const PrinterModelRecord &model : printerModels) {
        if (model.File3wModelName.startsWith(modelCode.left(8), Qt::CaseSensitive)) {
            currentPrinter = model;
            return;
        }
    }
}
