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
    // Headers can carry long comment blocks (settings, embedded pictures)
    // before the first command, so the file is read on until one comes; a
    // binary file shows itself by a zero byte long before that.
    constexpr qint64 kChunk = 1 << 20;
    constexpr qint64 kLimit = 64 << 20;
    QByteArray pending;
    bool readSomething = false;
    while (file.pos() < kLimit) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        readSomething = true;
        if (chunk.contains('\0'))
            return false;
        pending += chunk;
        const int lastBreak = pending.lastIndexOf('\n');
        const QByteArray whole = lastBreak < 0 ? QByteArray() : pending.left(lastBreak);
        for (const QByteArray &line : whole.split('\n'))
            if (isCommandLine(line))
                return true;
        pending = lastBreak < 0 ? pending : pending.mid(lastBreak + 1);
    }
    return readSomething && isCommandLine(pending);
}
