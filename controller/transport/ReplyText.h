#pragma once

#include <QByteArray>
#include <QString>

namespace reruz {

// Reply handling both transports share.
class ReplyText
{
public:
    // The information or filament text in a buffer read so far: 64 hex
    // digits for a complete "info:{...}\n" reply of 40 bytes, the whole text
    // for a "filament:" reply, empty while neither is complete.
    static QString infoOrFilament(const QByteArray &buffer);

    // Stores a camera reply at targetPath and pauses as the camera needs:
    // 0 stored (or "vekok", no picture this time, old file kept); -1 for an
    // empty reply (the last good picture stays) or a file that cannot be written.
    static int storeCameraPicture(const QByteArray &picture, const QString &targetPath);

    // A status reply's lines: split at "\n", blank lines left out, the rest
    // kept as received.
    static QStringList statusLines(const QString &text);
};

} // namespace reruz
