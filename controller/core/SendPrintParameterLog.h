#pragma once

#include <QObject>
#include <QString>

// Stores the rated record the program wrote as plain JSON to
// "RatePrinting/VorevozPR.json": encrypted in place and as the history copy
// of the print's record. Lives for one call.
class SendPrintParameterLog : public QObject
{
    Q_OBJECT

public:
    explicit SendPrintParameterLog(QObject *parent = nullptr);

    // recordPath: the print's record in "RatePrinting"; its history copy is
    // the same path with "RatePrintingHistory" in place of "RatePrinting".
    void saveHistory(const QString &recordPath);
};
