/*
 * Turns the plain JSON record into its encrypted hex form and writes it back, plus a history copy
 * when a record path is given. Writing comes last, so a file that cannot be read, parsed or
 * encrypted stays as it was.
 */
#include "controller/core/SendPrintParameterLog.h"

#include "controller/core/PrintParameterRecord.h"
#include "controller/core/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

SendPrintParameterLog::SendPrintParameterLog(QObject *parent)
    : QObject(parent)
{
}

void SendPrintParameterLog::saveHistory(const QString &recordPath)
{
    QDir().mkpath(WorkingFolder::path());
    const QString mainFile = WorkingFolder::path() + QStringLiteral("/RatePrinting/VorevozPR.json");
    QString historyFile = recordPath;
    // For example, "/w/RatePrinting/a.json" becomes "/w/RatePrintingHistory/a.json".
    historyFile.replace(QStringLiteral("RatePrinting"), QStringLiteral("RatePrintingHistory"));

    QFile file(mainFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return;
    const QByteArray text = document.toJson(QJsonDocument::Compact);
    QByteArray hex;
    if (!reruz::PrintParameterRecord::encryptToHex(text, &hex))
        return;
    reruz::PrintParameterRecord::writeWhole(mainFile, hex);
    // An empty recordPath skips only the history copy; the main file has been encrypted by then.
    if (!recordPath.isEmpty())
        reruz::PrintParameterRecord::writeWhole(historyFile, hex);
}
