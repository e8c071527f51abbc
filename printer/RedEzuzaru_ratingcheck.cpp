// The main window's search for the record of the print the selected printer
// reports complete.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PrinterInfo.h"

#include <QDir>
#include <QFileInfo>

void RedEzuzaru::collectRatingFiles()
{
    ratingDue = false;
    ratingPicturePath.clear();
    ratingRecordPath.clear();
    ratingDateTimeText.clear();
    sendQueryCommand("Z");
    printerInfo->updatePrinterInfo();
    if (!printerInfo->isConnected || !printerInfo->printComplete)
        return;
    const QString printed = printerInfo->printingFileName.section(QLatin1Char('.'), 0, 0);
    if (printed.isEmpty())
        return;
    const QDir folder(dataFolder + QStringLiteral("/RatePrinting"));
    QString picture, record, dateTime;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (entry.fileName().section(QLatin1Char('.'), 0, 0) != printed)
            continue;
        if (entry.completeSuffix() == QLatin1String("jpg")) {
            picture = entry.filePath();
            const QStringList parts = entry.fileName().section(QLatin1Char('.'), 0, 0).split(QLatin1Char('_'));
            if (parts.size() >= 6)
                dateTime = QStringList(parts.mid(0, 3)).join(QLatin1Char('/')) + QStringLiteral(", ")
                           + QStringList(parts.mid(3, 3)).join(QLatin1Char(':'));
        } else if (entry.completeSuffix() == QLatin1String("json")) {
            record = entry.filePath();
        }
        if (!picture.isEmpty() && !record.isEmpty()) {
            ratingDue = true;
            ratingPicturePath = picture;
            ratingRecordPath = record;
            ratingDateTimeText = dateTime;
            return;
        }
    }
}
