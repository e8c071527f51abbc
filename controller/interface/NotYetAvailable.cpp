/*
 * Turns the function name given by RERUZ_UNAVAILABLE into one message for both outputs, then
 * returns failure.
 */
#include "controller/interface/NotYetAvailable.h"

#include "controller/log/LibraryLog.h"

#include <QDebug>

int NotYetAvailable::report(const char *function)
{
    const QString line = QStringLiteral("%1: not available in this build").arg(QLatin1String(function));
    qDebug().noquote() << line;
    LibraryLog::writeLog(line);
    return -1;
}
