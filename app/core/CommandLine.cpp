/*
 * Sorts raw command-line arguments into files to open, names that cannot be opened and a printer
 * model code, decoding each argument twice because names and codes use different encodings.
 */
#include "app/core/CommandLine.h"

#include <QFileInfo>
#include <QTextCodec>

namespace voz {

QStringList commandLinePrinterCodes()
{
    return {QStringLiteral("ts1CP0A0"), QStringLiteral("ts1CPSA0"),
            QStringLiteral("ts1MWCA0"), QStringLiteral("ts1JCXA0")};
}

CommandLineRequest parseCommandLine(const QList<QByteArray> &arguments)
{
    CommandLineRequest request;
    QTextCodec *codec = QTextCodec::codecForLocale();
    const QStringList codes = commandLinePrinterCodes();
    for (const QByteArray &raw : arguments) {
        const QString name = codec->toUnicode(raw);
        const QString text = QString::fromLatin1(raw);
        bool modelCode = false;
        for (const QString &code : codes) {
            if (text.startsWith(code, Qt::CaseSensitive)) {
                request.printerModelCode = text;
                modelCode = true;
                break;
            }
        }
        // Tested even after a code has matched, so an existing file whose name starts with a code
        // is opened and also sets the model code. Empty arguments are dropped.
        if (QFileInfo(name).isFile())
            request.files.append(name);
        else if (!modelCode && !name.isEmpty())
            request.unopenable.append(name);
    }
    return request;
}

} // namespace voz
