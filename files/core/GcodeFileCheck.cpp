#include "GcodeFileCheck.h"

#include <QFile>

namespace {

bool isCommandLine(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (text.size() < 2)
        return false;
    const char letter = char(text.at(0) & ~0x20);
    return (letter == 'G' || letter == 'M' || letter == 'T') && text.at(1) >= '0' && text.at(1) <= '9';
}

} // namespace

bool looksLikeGcode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The settings header can be long, but commands follow it well within
    // this much; a binary file shows itself in its first bytes.
    const QByteArray head = file.read(256 * 1024);
    if (head.isEmpty() || head.contains('\0'))
        return false;
    for (const QByteArray &line : head.split('\n'))
        if (isCommandLine(line))
            return true;
    return false;
}
