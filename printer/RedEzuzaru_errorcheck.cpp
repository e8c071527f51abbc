// The pre-print check of the printer's reported error codes.

#include "app/RedEzuzaru.h"

#include "printer/DashboardError.h"
#include "printer/PrinterInfo.h"

// Collects the message of every reported code; any message blocks PRINT,
// none passes on to the pre-print detection.
void RedEzuzaru::DetectErrorCode()
{
    if (!printerInfo || !printerInfo->isConnected)
        return;

    DashboardError panel(this);
    printerInfo->updatePrinterInfo();
    printerInfo->updateNumericErrorFlag();
    // The laser-head test reads the record just refreshed, not the panel's
    // never-refreshed one.
    panel.printerInfo().nozzles[0].isLaserHead = printerInfo->nozzles[0].isLaserHead;
    panel.collectedText.clear();

    const QString &codes = printerInfo->errorCode;
    const QStringList parts = codes.contains(QLatin1Char(','))
                                  ? codes.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive)
                                  : QStringList{codes};
    for (const QString &code : parts) {
        if (printerInfo->numericErrorCodes)
            panel.appendErrorByNumber(code);
        else
            panel.appendErrorByCode(code);
    }

    if (panel.collectedText.isEmpty()) {
        DetectBeforePrint();
        return;
    }
    QString text = panel.collectedText;
    text.chop(DashboardError::separator.size());
    lbl_BeforePrintError1->setTextFormat(Qt::PlainText);   // codes and model codes as the printer gave them
    lbl_BeforePrintError1->setText(text);
    btn_Print->setEnabled(false);
    BeforePrintErrorWidget->show();
    line_warning->show();
}
