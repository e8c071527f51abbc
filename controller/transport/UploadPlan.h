#pragma once

#include <QByteArray>
#include <QString>

namespace reruz {

// What one upload sends: the announce line, the payload and how it is cut.
// Built from the file before any byte goes out.
struct UploadPlan
{
    enum class Kind { PrintFile, Firmware };
    enum class Link { Serial, Network };

    QString announce;
    QByteArray payload;
    int blockSize = 8192;
    bool zeroChecksum = false;    // the serial firmware upload sends no checksum
    bool integerProgress = false; // the network firmware upload's arithmetic

    static constexpr int kSmallBlock = 8192;
    static constexpr int kLargeBlock = 262144;

    static UploadPlan printFile(const QString &path, Link link);
    static UploadPlan firmware(const QString &path, Link link);

    // A missing or unreadable file reads as empty.
    static QByteArray readWhole(const QString &path);
};

} // namespace reruz
