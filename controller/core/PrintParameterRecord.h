#pragma once

#include "controller/status/FilamentEntry.h"
#include "controller/status/InkCartridgeEntry.h"
#include "records/PrintJobParameters.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

namespace reruz {

// The record of one print's parameters that the library stores encrypted
// under "RatePrinting" after the print was sent, and the stored form shared
// with the rated copy in "RatePrintingHistory". Nothing here is transmitted.
class PrintParameterRecord
{
public:
    // What the printer last reported, read under the library lock.
    struct PrinterState
    {
        bool isConnected = false;
        QString modelName;
        QString serialNumber;
        QVector<FilamentEntry> filaments;
        QVector<InkCartridgeEntry> inkCartridges;
    };

    static PrinterState currentPrinterState();

    // The user's consent: "FeedBack" absent, or present and true.
    static bool consentGiven();

    // False for plain G-code (and a job without a file type): no record.
    static bool wantsRecord(const PrintJobParameters &job);

    // "RatePrinting/<print file name without .3cp and .3w>.json" in folder.
    static QString recordPath(const QString &folder, const QString &printFilePath);

    // The e-mail of the one member of "login/userInfo.json" in dataFolder;
    // empty when the file, the member or the address is missing.
    static QString readUserInfo(const QString &dataFolder);

    // The whole record: {"r":[{mf, p, t, g, sp, su, re, ex, n2}]}. The job's
    // e-mail, model, serial number and remaining filament are replaced by
    // the caller beforehand (see VEKmain::savePrintParameterLog).
    static QJsonObject build(const PrintJobParameters &job, const PrinterState &printer);

    // The stored form: compact text, zero-filled, encrypted with the record
    // key, as lowercase hex text. False when the crypto library is missing.
    static bool encryptToHex(const QByteArray &compactJson, QByteArray *hex);
    // Replaces the file whole or not at all.
    static bool writeWhole(const QString &path, const QByteArray &content);
};

} // namespace reruz
