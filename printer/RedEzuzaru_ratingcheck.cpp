// The main window's search for the record of the print the selected printer
// reports complete.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/PrinterInfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

// Leaves ratingDue true only when both a jpg and a json named after the finished print are found;
// with just one of them, its path stays set but ratingDue stays false.
void RedEzuzaru::collectRatingFiles()
{
    // Cleared before any early return, so a failed search can't leave an earlier print's result
    // behind.
    ratingDue = false;
    ratingPicturePath.clear();
    ratingRecordPath.clear();
    ratingDateTimeText.clear();
    sendQueryCommand("Z");
    printerInfo->updatePrinterInfo();
    if (!printerInfo->isConnected || !printerInfo->printComplete)
        return;
    // Cuts at the first dot, so "part.v2.gcode" is looked up as "part".
    const QString printed = printerInfo->printingFileName.section(QLatin1Char('.'), 0, 0);
    if (printed.isEmpty())
        return;
    const QDir folder(dataFolder + QStringLiteral("/RatePrinting"));
    qDebug() << "AppDataPath :" << folder.path();
    if (!folder.exists())
        return;
    int matches = 0;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (entry.fileName().section(QLatin1Char('.'), 0, 0) != printed)
            continue;
        if (entry.completeSuffix() == QLatin1String("jpg")) {
            // The picture is named by the print's start: year_month_day_hours_minutes_seconds.
            const QStringList parts = entry.fileName().section(QLatin1Char('.'), 0, 0).split(QLatin1Char('_'));
            // Parts are copied unpadded, so 9, 5 and 3 end as "9:5:3"; value() gives empty text
            // for a missing part.
            ratingDateTimeText = QStringLiteral("%1/%2/%3, %4:%5:%6")
                                     .arg(parts.value(0), parts.value(1), parts.value(2), parts.value(3),
                                          parts.value(4), parts.value(5));
            ratingPicturePath = entry.filePath();
            ++matches;
        } else if (entry.completeSuffix() == QLatin1String("json")) {
            ratingRecordPath = entry.filePath();
            ++matches;
        }
        // Base name and complete suffix are both fixed, so each kind matches at most once and two
        // means one of each.
        if (matches == 2) {
            ratingDue = true;
            return;
        }
    }
}
