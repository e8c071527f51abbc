/*
 * Turns raw reply bytes into what callers use: hex or text for information replies, a file on disk
 * for camera pictures, separate lines for status. The functions keep no state and do not depend on
 * each other.
 */
#include "controller/transport/ReplyText.h"

#include "controller/transport/TimingProfile.h"

#include <QFile>
#include <QStringList>
#include <QThread>

namespace reruz {

namespace {
constexpr int kCameraPauseMs = 1000;
}

QString ReplyText::infoOrFilament(const QByteArray &buffer)
{
    // The 40 bytes are 6 of "info:{", 32 of payload and 2 of "}\n"; the 32 that remain give the 64
    // hex digits.
    if (buffer.contains("info:") && buffer.size() == 40) {
        QByteArray payload = buffer;
        if (payload.startsWith("info:{"))
            payload.remove(0, 6);
        if (payload.endsWith("}\n"))
            payload.chop(2);
        return QString::fromLatin1(payload.toHex());
    }
    if (buffer.contains("filament:"))
        return QString::fromUtf8(buffer);
    return QString();
}

int ReplyText::storeCameraPicture(const QByteArray &picture, const QString &targetPath)
{
    if (picture.isEmpty())
        return -1;
    // The pause below runs for "vekok" too; only the file handling is skipped.
    if (!picture.endsWith("vekok")) {
        QFile::remove(targetPath);
        QFile out(targetPath);
        // A short write counts as a failure, although the old picture is already gone by then.
        if (!out.open(QIODevice::WriteOnly) || out.write(picture) != picture.size())
            return -1;
    }
    QThread::msleep(ulong(TimingProfile::ms(kCameraPauseMs)));
    return 0;
}

QStringList ReplyText::statusLines(const QString &text)
{
    QStringList lines;
    for (const QString &part : text.split(QLatin1Char('\n')))
        if (!part.trimmed().isEmpty())
            lines << part;
    return lines;
}

} // namespace reruz
