#pragma once

#include "records/PrintFileInfo.h"
#include "records/PrinterModelRecord.h"

#include <QWidget>

// A panel that shows a print file's parameters in words.
class objectInfoPro : public QWidget
{
    Q_OBJECT

public:
    explicit objectInfoPro(QWidget *parent = nullptr);

    void setPrintFileInfo(PrintFileInfo info, PrinterModelList models, int mode);
    // Shows the values of nozzle 1 or 2.
    void switchNozzleInfo(int nozzle);

signals:
    void switchInfo(int nozzle);
};
