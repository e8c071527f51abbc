// The scheduler's print-parameter record: the copy of the job, completed
// from the account file and the printer state, stored encrypted.

#include "controller/core/VEKmain.h"

#include "controller/core/PrintParameterRecord.h"
#include "controller/core/WorkingFolder.h"
#include "platform/ShortPath.h"

#include <QDir>
#include <QJsonDocument>

using reruz::PrintParameterRecord;

QString VEKmain::readUserInfo()
{
    return PrintParameterRecord::readUserInfo(WorkingFolder::path());
}

void VEKmain::savePrintParameterLog(PrintJobParameters job, const QString &printFilePath)
{
    // Asked first, so a job that wants no record reads no account file and creates no folder.
    if (!PrintParameterRecord::wantsRecord(job))
        return;
    job.userEmail = readUserInfo();
    const PrintParameterRecord::PrinterState printer = PrintParameterRecord::currentPrinterState();
    // Without a connection the job keeps the printer name, serial number and filament values it
    // came with.
    if (printer.isConnected) {
        job.printerName = printer.modelName;
        job.printerSerialNumber = printer.serialNumber;
        // -999 stands for a filament that is not there, and the size tests keep at(0) and at(1)
        // inside the list. With one filament of RemainingLength 12000 the record gets 12 and -999.
        job.remainingFilamentFirst = printer.filaments.isEmpty() ? -999 : printer.filaments.at(0).RemainingLength / 1000;
        job.remainingFilamentSecond = printer.filaments.size() < 2 ? -999 : printer.filaments.at(1).RemainingLength / 1000;
    }
    // Created before its short path is asked for and before the record is written into it.
    QDir().mkpath(WorkingFolder::path());
    const QString folder = voz::platform::shortPath(WorkingFolder::path());
    const QByteArray text = QJsonDocument(PrintParameterRecord::build(job, printer)).toJson(QJsonDocument::Compact);
    QByteArray hex;
    // Nothing is written when encryption fails, so the plain text never reaches the file.
    if (PrintParameterRecord::encryptToHex(text, &hex))
        PrintParameterRecord::writeWhole(PrintParameterRecord::recordPath(folder, printFilePath), hex);
}
