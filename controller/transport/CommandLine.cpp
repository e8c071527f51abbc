#include "controller/transport/CommandLine.h"

#include <QList>

namespace reruz {

QByteArray CommandLine::bytes(const QString &line)
{
    QByteArray latin = line.toLatin1();
    const int zero = latin.indexOf('\0');
    if (zero >= 0)
        latin.truncate(zero);
    return latin;
}

bool CommandLine::isSafeValue(const QString &value)
{
    // Line breaks and NUL are control characters; the rest frame fields.
    static const QString framing = QStringLiteral(",[]{}\"$");
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || framing.contains(c))
            return false;
    return true;
}

bool CommandLine::isJobQueueVerb(const QString &verb)
{
    if (verb == QLatin1String("PrintServerResume") || verb == QLatin1String("PrintServerPause"))
        return true;
    for (const char *marker : {"PriorityDOWN", "PriorityUP", "PriorityTOP", "QueueJobPause", "QueueJobResume",
                               "Delete:", "EmptyPrintQueue"})
        if (verb.contains(QLatin1String(marker)))
            return true;
    return false;
}

bool CommandLine::hasRefusalLine(const QByteArray &reply)
{
    for (const QByteArray &line : reply.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("E35") || trimmed == "E0" || trimmed.startsWith("E0 ") || trimmed.startsWith("E0:"))
            return true;
    }
    return false;
}

} // namespace reruz
