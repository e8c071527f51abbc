// The scheduler's print-parameter record: the copy of the job, completed
// from the account file and the printer state, stored encrypted.

#include "controller/core/VEKmain.h"

#include "controller/core/PrintParameterLog.h"
#include "controller/core/WorkingFolder.h"
#include "platform/ShortPath.h"

#include <QDir>
#include <QJsonDocument>

using reruz::PrintParameterLog;

QString VEKmain::readUserInfo()
{
    return PrintParameterLog::readUserInfo(WorkingFolder::path());
}

void VEKmain::savePrintParameterLog(PrintJobParameters job, const QString &printFilePath)
{
    if (!PrintParameterLog::wantsRecord(job))
        return;
    job.userEmail = readUserInfo();
    const PrintParameterLog::PrinterState printer = PrintParameterLog::currentPrinterState();
    if (printer.isConnected) {
        job.printerName = printer.modelName;
        job.printerSerialNumber = printer.serialNumber;
        job.remainingFilamentFirst = printer.filaments.isEmpty() ? -999 : printer.filaments.at(0).RemainingLength / 1000;
        job.remainingFilamentSecond = printer.filaments.size() < 2 ? -999 : printer.filaments.at(1).RemainingLength / 1000;
    }
    QDir().mkpath(WorkingFolder::path());
    const QString folder = voz::platform::shortPath(WorkingFolder::path());
    const QByteArray text = QJsonDocument(PrintParameterLog::build(job, printer)).toJson(QJsonDocument::Compact);
    QByteArray hex;
    if (PrintParameterLog::encryptToHex(text, &hex))
        PrintParameterLog::writeWhole(PrintParameterLog::recordPath(folder, printFilePath), hex);
}
